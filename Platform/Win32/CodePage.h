#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

/// ANSI is Windows-1252 and OEM code page 437.
enum class CodePage { Utf8, Ansi, Oem };

/// What is not valid UTF-8 becomes U+FFFD.
std::u16string MultiByteToWideChar(CodePage page, std::string_view text);
/// A character that a single-byte page lacks becomes `defaultChar`; in UTF-8 a lone surrogate becomes U+FFFD.
std::string WideCharToMultiByte(CodePage page, std::u16string_view text, char defaultChar = '?');

} // namespace platform::win32
