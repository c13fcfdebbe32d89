#pragma once

#include "Platform/Win32/File.h"

#include <optional>
#include <string_view>

namespace base {

class LogOutput {
public:
    virtual ~LogOutput() = default;
    virtual void Write(std::u16string_view text) = 0;
};

class LogDebugOutput final : public LogOutput {
public:
    void Write(std::u16string_view text) override;
};

/// Starts the file afresh and writes unbuffered. A file that cannot be opened takes nothing.
class LogUtf8File final : public LogOutput {
public:
    explicit LogUtf8File(std::u16string_view path);
    void Write(std::u16string_view text) override;

private:
    std::optional<platform::win32::File> mFile;
};

} // namespace base
