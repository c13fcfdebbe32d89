/*
 * Converts UTF-16 text to UTF-8 and writes it to standard error, adding no line break.
 */
#include "Platform/Win32/DebugOutput.h"

#include "Platform/Win32/CodePage.h"

#include <cstdio>

namespace platform::win32 {

void OutputDebugString(std::u16string_view text) {
    const std::string bytes = WideCharToMultiByte(CodePage::Utf8, text);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

} // namespace platform::win32
