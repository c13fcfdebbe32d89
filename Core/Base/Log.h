#pragma once

// The engine's one log. A statement formats its template like StringFormat and is written when it ends:
//     LF_LOG(u"Cannot open '%s'\n") % path;
// Arguments are integers, wide texts and UTF-8 texts. HTML outputs get each message escaped and inside a div.
// Main thread only.

#include "Core/Base/LogOutput.h"
#include "Core/Base/Singletone.h"
#include "Core/Base/StringFormat.h"

#include <memory>
#include <vector>

#define LF_LOG_DECORATED(decoration, pattern)                                                                          \
    ::base::LogMessage(::base::MainLog::Instance(), pattern, {__FILE__, __func__, __LINE__}).Decorate(decoration)
#define LF_LOG(pattern) LF_LOG_DECORATED(::base::LogDecoration::WithClass(u""), pattern)
/// A message that stands out in a box.
#define LF_LOG_BLOCK(pattern) LF_LOG_DECORATED(::base::LogDecoration::Block(), pattern)

namespace base {

class Log : public NoCopy {
public:
    virtual ~Log();

    void AddHtmlOutput(std::unique_ptr<LogOutput> output);
    void AddTextOutput(std::unique_ptr<LogOutput> output);

private:
    friend class LogMessage;

    std::vector<std::unique_ptr<LogOutput>> mHtmlOutputs;
    std::vector<std::unique_ptr<LogOutput>> mTextOutputs;
};

class MainLog : public Singletone<MainLog>, public Log {};

struct LogDecoration {
    static LogDecoration Block();
    static LogDecoration WithClass(std::u16string_view className);

    std::u16string prefix;
    std::u16string suffix;
};

/// Where a statement stands; for the debugger, never written.
struct LogSource {
    const char* file;
    const char* function;
    int line;
};

/// What one output gets of a message.
struct LogLine {
    LogOutput* output;
    bool isHtml;
    StringFormat<char16_t> format;
    LogDecoration decoration;
    LogSource source;
};

class LogMessage : public NoCopy {
public:
    LogMessage(Log& log, std::u16string_view pattern, LogSource source);
    ~LogMessage();

    /// Applies to HTML outputs only; a later decoration nests inside an earlier one.
    LogMessage& Decorate(const LogDecoration& decoration);

    LogMessage& FormatString(std::u16string_view text) { return Apply(text); }
    LogMessage& FormatShort(std::int16_t value) { return Apply(int{value}); }

    LogMessage& operator%(std::u16string_view text) { return FormatString(text); }
    LogMessage& operator%(std::string_view utf8);
    LogMessage& operator%(std::integral auto value) { return Apply(value); }

private:
    LogMessage& Apply(auto argument) {
        for (LogLine& line : mLines) {
            line.format % argument;
        }
        return *this;
    }

    std::vector<LogLine> mLines;
};

} // namespace base
