/*
 * Converts text between encodings and to and from numbers, and splits it into tokens. The number
 * parsers share NumberStart and then rely on std::from_chars, which ignores the locale and leaves
 * its output untouched when it finds no number. That is why each result starts at 0. Trimming
 * works on views into the caller's text, and a copy is made only where a string has to be kept or
 * returned.
 */
#include "Core/Base/StringUtils.h"

#include "Platform/Win32/CodePage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

using platform::win32::CodePage;

constexpr std::string_view kSpaces = " \t";

std::string_view Trimmed(std::string_view text) {
    // For a text of blanks alone the search gives npos, which the minimum turns into the whole
    // length. Below, npos + 1 wraps to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

/// Drops what std::from_chars does not accept in front of a number.
std::string_view NumberStart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // The '+' of "+-5" stays, so that parsing fails and gives 0 rather than -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

template <typename String>
String UpToFirstZero(String text) {
    text.resize(std::min(text.find(typename String::value_type{}), text.size()));
    return text;
}

} // namespace

std::u16string StringToWide(std::string_view text, StringEncoding encoding) {
    switch (encoding) {
    case StringEncoding::Bytes: {
        std::u16string wide(text.size(), u'\0');
        // Bytes are sign-extended, not decoded: 0xE9 becomes 0xFFE9. WideToString keeps the low
        // byte and so restores it.
        std::transform(text.begin(), text.end(), wide.begin(),
                       [](char byte) { return static_cast<char16_t>(static_cast<signed char>(byte)); });
        return wide;
    }
    case StringEncoding::Utf8:
        return MultiByteToWideChar(CodePage::Utf8, text);
    case StringEncoding::Ansi:
        return UpToFirstZero(MultiByteToWideChar(CodePage::Ansi, text));
    case StringEncoding::Oem:
        return MultiByteToWideChar(CodePage::Oem, text);
    }
    return {};
}

std::string WideToString(std::u16string_view text, StringEncoding encoding) {
    switch (encoding) {
    case StringEncoding::Bytes:
        return {text.begin(), text.end()};
    case StringEncoding::Utf8:
        return WideCharToMultiByte(CodePage::Utf8, text);
    case StringEncoding::Ansi:
        // A character the code page lacks comes back as the zero passed here, and the text is cut
        // there.
        return UpToFirstZero(WideCharToMultiByte(CodePage::Ansi, text, '\0'));
    case StringEncoding::Oem:
        return WideCharToMultiByte(CodePage::Oem, text);
    }
    return {};
}

void TrimSpaces(std::string& text) {
    text = std::string(Trimmed(text));
}

std::string RemoveCharacter(std::string_view text, char character) {
    std::string result(text);
    std::erase(result, character);
    return result;
}

bool StringToBool(std::string_view text) {
    return text == "1" || text == "true";
}

int StringToInt(std::string_view text) {
    text = NumberStart(text);
    int value = 0;
    // Only an overflow needs handling, with the sign choosing the limit. Characters after the
    // number are ignored: "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

double StringToDouble(std::string_view text) {
    text = NumberStart(text);
    // Where long double has the wider range, a number too large for a double, such as 1e400, can
    // still be read and then clamped.
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    constexpr long double kLargest = std::numeric_limits<double>::max();
    // std::from_chars also accepts "inf" and "nan". Infinity is clamped, but NaN passes through a
    // clamp and has to be tested for.
    return std::isnan(value) ? 0.0 : static_cast<double>(std::clamp(value, -kLargest, kLargest));
}

float StringToFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped before the cast, because converting a double outside the range of float is
    // undefined.
    return static_cast<float>(std::clamp(StringToDouble(text), -kLargest, kLargest));
}

std::string FloatToString(float value) {
    constexpr int kDecimals = 6;
    // The largest float has 39 digits before the point; with a sign, the point and six decimals
    // that makes 47 characters.
    std::array<char, 64> digits{};
    return {
        digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, kDecimals).ptr};
}

void AppendDecimal(std::u16string& text, long long number) {
    // digits10 is 18, but the smallest value has 19 digits and a minus sign, hence 2 more.
    std::array<char, std::numeric_limits<long long>::digits10 + 2> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    // Appending the range at once would widen it through a temporary string.
    for (const char* digit = digits.data(); digit != end; ++digit) {
        text.push_back(static_cast<char16_t>(*digit));
    }
}

StringTokenizer::StringTokenizer(std::string_view text, char delimiter, Empty empty)
    : mText(Trimmed(text)), mDelimiter(delimiter), mEmpty(empty) {}

bool StringTokenizer::Next(std::string* token) {
    // The position may equal the size, so that "a," has an empty second token and an empty text
    // has one. After the last token it is size + 1, which ends the loop.
    while (mPosition <= mText.size()) {
        const std::size_t end = std::min(mText.find(mDelimiter, mPosition), mText.size());
        const std::string_view found = Trimmed(std::string_view(mText).substr(mPosition, end - mPosition));
        mPosition = end + 1;
        // Skipped empty tokens are written as well, so the caller's string may be cleared by a
        // call that returns false.
        if (token != nullptr) {
            *token = found;
        }
        if (!found.empty() || mEmpty == Empty::Keep) {
            return true;
        }
    }
    return false;
}

} // namespace base
