/*
 * Formats each message once per output and writes it when the message object is destroyed. The
 * LogMessage constructor takes a line for every output attached at that moment, the % operators
 * fill in the arguments, and the destructor sends the finished text. HTML outputs get it escaped
 * and decorated, text outputs get it plain. Lines hold bare pointers to the outputs, so a message
 * must not outlive its Log.
 */
#include "Core/Base/Log.h"

#include "Core/Base/StringUtils.h"

#include <utf8/unchecked.h>

namespace base {
namespace {

constexpr std::u16string_view kHtmlHeader =
    u"<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">"
    u"<meta http-equiv=Content-Language content=ru><style>\n"
    u"body {font-family:verdana;}\n"
    u"hr { size:1px;color:000000 }\n"
    u"div.error { border-width:0 0 0 0px;border-style:solid;border-color:FF0000;color:AA0000;background:#CCCCCC;"
    u"font-weight:bold;padding-bottom:0px; }\n"
    u"span.info { color:000000; }\n"
    u"div.block { border-width:1px;border-style:solid;border-color:000000;padding:3px;margin-bottom:5px; }\n"
    u"div.blockhead { border-width:0px;padding:3px; font-weight:bold ;color:000000;background:#DDDDDD;}\n"
    u"</style></head>\n"
    u"<body>\n";

/// Pure ASCII, so that the text reads right whatever charset the page declares.
std::u16string EscapeHtml(std::u16string_view text) {
    constexpr std::uint32_t kLastAscii = 0x7F;
    // The unchecked decoder validates nothing, so it depends on well-formed UTF-8 from this
    // conversion.
    const std::string valid = WideToString(text);
    std::u16string escaped;
    for (auto at = valid.begin(); at != valid.end();) {
        switch (const std::uint32_t codePoint = utf8::unchecked::next(at)) {
        case '&':
            escaped += u"&amp;";
            break;
        case '<':
            escaped += u"&lt;";
            break;
        case '>':
            escaped += u"&gt;";
            break;
        default:
            // U+00E9, for example, is written as a numeric reference with the decimal value 233.
            escaped += codePoint <= kLastAscii ? std::u16string(1, static_cast<char16_t>(codePoint))
                                               : Format(u"&#%u;", codePoint);
        }
    }
    return escaped;
}

} // namespace

Log::~Log() {
    for (auto& output : mHtmlOutputs) {
        output->Write(u"</body></html>");
        // Released inside the loop, so that each output closes right after its footer, in the
        // order added.
        output.reset();
    }
    for (auto& output : mTextOutputs) {
        output->Write(u"log terminated\n");
        output.reset();
    }
}

void Log::AddHtmlOutput(std::unique_ptr<LogOutput> output) {
    // The header is written on attaching, ahead of any message.
    mHtmlOutputs.emplace_back(std::move(output))->Write(kHtmlHeader);
}

void Log::AddTextOutput(std::unique_ptr<LogOutput> output) {
    mTextOutputs.emplace_back(std::move(output))->Write(u"log initialized\n");
}

LogDecoration LogDecoration::Block() {
    return WithClass(u"block");
}

LogDecoration LogDecoration::WithClass(std::u16string_view className) {
    return {Format(u"<div class=\"%s\">", className), u"</div>"};
}

LogMessage::LogMessage(Log& log, std::u16string_view pattern, LogSource source) {
    const auto addLines = [&](const auto& outputs, bool isHtml) {
        for (const auto& output : outputs) {
            mLines.push_back({output.get(), isHtml, StringFormat<char16_t>::Create(pattern), {}, source});
        }
    };
    addLines(log.mHtmlOutputs, /*isHtml=*/true);
    addLines(log.mTextOutputs, /*isHtml=*/false);
}

LogMessage::~LogMessage() {
    for (LogLine& line : mLines) {
        const std::u16string text = line.format.Finish();
        // Only the text is escaped; the decoration is markup and goes out as it is.
        line.output->Write(line.isHtml ? line.decoration.prefix + EscapeHtml(text) + line.decoration.suffix : text);
    }
}

LogMessage& LogMessage::Decorate(const LogDecoration& decoration) {
    for (LogLine& line : mLines) {
        line.decoration.prefix += decoration.prefix;
        // Suffixes go in at the front so that nested elements close in reverse: decorating with A
        // and then B opens A, B and closes B, A.
        line.decoration.suffix.insert(0, decoration.suffix);
    }
    return *this;
}

LogMessage& LogMessage::operator%(std::string_view utf8) {
    return FormatString(StringToWide(utf8));
}

} // namespace base
