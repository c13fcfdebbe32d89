/*
 * Converts text between UTF-16 and UTF-8 or one of two single-byte pages. The single-byte pages
 * use tables that iconv fills once, read by index for decoding and searched for encoding. UTF-8
 * goes through the utf8 library after its input is checked here, with malformed parts replaced.
 */
#include "Platform/Win32/CodePage.h"

#include <iconv.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::win32 {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

using ByteTable = std::array<char16_t, 256>;

/// A byte that the page leaves undefined stands for the character of its own value.
ByteTable BuildTable(const char* pageName) {
    ByteTable table{};
    // Naming the byte order keeps iconv from writing a byte order mark into the single unit of
    // room.
    iconv_t converter = iconv_open("UTF-16LE", pageName);
    const bool isOpen = reinterpret_cast<std::intptr_t>(converter) != -1;
    for (std::size_t value = 0; value < table.size(); ++value) {
        // Set beforehand, so it stays when iconv rejects the byte or the page could not be opened.
        table[value] = static_cast<char16_t>(value);
        auto byte = static_cast<char>(value);
        char* in = &byte;
        auto* out = reinterpret_cast<char*>(&table[value]);
        std::size_t inLeft = sizeof(byte);
        std::size_t outLeft = sizeof(char16_t);
        if (isOpen) {
            iconv(converter, &in, &inLeft, &out, &outLeft);
        }
    }
    if (isOpen) {
        iconv_close(converter);
    }
    return table;
}

const ByteTable& TableOf(CodePage page) {
    static const ByteTable ansi = BuildTable("CP1252");
    static const ByteTable oem = BuildTable("CP437");
    return page == CodePage::Ansi ? ansi : oem;
}

std::u16string DecodeUtf8(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (const auto* at = text.begin(); at != text.end();) {
        const auto* invalid = utf8::find_invalid(at, text.end());
        // The unchecked call is fine up to `invalid`, because find_invalid has just verified that
        // part.
        utf8::unchecked::utf8to16(at, invalid, std::back_inserter(wide));
        if (invalid == text.end()) {
            break;
        }
        wide += kReplacement;
        // Skips the bad byte and the continuation bytes after it, so E2 82 41 becomes one
        // replacement and "A".
        at = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return wide;
}

bool IsLeadSurrogate(char16_t unit) {
    return (unit & 0xFC00U) == 0xD800U;
}

bool IsTrailSurrogate(char16_t unit) {
    return (unit & 0xFC00U) == 0xDC00U;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const auto* at = text.begin(); at != text.end(); ++at) {
        // Only a complete pair is converted as one character; a lone surrogate has no UTF-8 form
        // and is replaced.
        if (IsLeadSurrogate(*at) && at + 1 != text.end() && IsTrailSurrogate(at[1])) {
            utf8::unchecked::utf16to8(at, at + 2, std::back_inserter(narrow));
            ++at;
        } else {
            utf8::unchecked::append(IsLeadSurrogate(*at) || IsTrailSurrogate(*at) ? kReplacement : *at,
                                    std::back_inserter(narrow));
        }
    }
    return narrow;
}

} // namespace

std::u16string MultiByteToWideChar(CodePage page, std::string_view text) {
    if (page == CodePage::Utf8) {
        return DecodeUtf8(text);
    }
    std::u16string wide;
    for (const char byte : text) {
        // A plain char may be negative from 0x80 on, which would index outside the table.
        wide += TableOf(page)[static_cast<unsigned char>(byte)];
    }
    return wide;
}

std::string WideCharToMultiByte(CodePage page, std::u16string_view text, char defaultChar) {
    if (page == CodePage::Utf8) {
        return EncodeUtf8(text);
    }
    const ByteTable& table = TableOf(page);
    std::string narrow;
    for (const char16_t unit : text) {
        // The euro sign is byte 0x80 on the Ansi page and missing from the other, where it becomes
        // `defaultChar`. A surrogate pair gives two of them.
        const auto* found = std::find(table.begin(), table.end(), unit);
        narrow += found != table.end() ? static_cast<char>(found - table.begin()) : defaultChar;
    }
    return narrow;
}

} // namespace platform::win32
