#include "Core/Base/LogOutput.h"

#include "Core/Base/StringUtils.h"
#include "Platform/Win32/DebugOutput.h"

namespace base {

namespace win32 = platform::win32;

void LogDebugOutput::Write(std::u16string_view text) {
    win32::OutputDebugString(text);
}

LogUtf8File::LogUtf8File(std::u16string_view path)
    : mFile(win32::File::Create(path, win32::FileAccess::Write, win32::FileCreation::CreateAlways)) {}

void LogUtf8File::Write(std::u16string_view text) {
    if (mFile) {
        const std::string bytes = WideToString(text);
        mFile->Write(std::as_bytes(std::span(bytes)));
    }
}

} // namespace base
