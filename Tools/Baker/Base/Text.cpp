/*
 * Cuts text into pieces and converts numbers both ways, with a decimal point whatever the locale
 * is.
 */
#include "Tools/Baker/Base/Text.h"

#include "Tools/Baker/Base/Fail.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace baker {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which becomes the end of the text;
        // the last piece is then taken and the loop ends.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        const size_t first = piece.find_first_not_of(kBlanks);
        // A piece of blanks alone is dropped: " a ;; b" cut at ";" gives "a" and "b".
        if (first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

double ParseNumber(std::string_view word, const std::string& where) {
    constexpr double kLargest = 1e9;
    double value = 0;
    const char* end = word.data() + word.size();
    const std::from_chars_result result = std::from_chars(word.data(), end, value);
    // The pointer test refuses trailing characters, as in "12px". The comparison is negated so
    // that NaN, which from_chars can parse, fails too.
    if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargest)) {
        Fail(where, "'" + std::string(word) + "' is not a number");
    }
    return value;
}

std::string FormatNumber(double value) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), std::round(value * 1000) / 1000).ptr};
}

} // namespace baker
