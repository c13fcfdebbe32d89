#pragma once

#include <string>
#include <string_view>

namespace base {

enum class StringEncoding { Bytes, Utf8, Ansi, Oem };

/// What is not valid UTF-8 or UTF-16 becomes U+FFFD. An ANSI text ends before the first character it cannot hold.
std::u16string StringToWide(std::string_view text, StringEncoding encoding = StringEncoding::Utf8);
std::string WideToString(std::u16string_view text, StringEncoding encoding = StringEncoding::Utf8);

/// Removes spaces and tabs at both ends.
void TrimSpaces(std::string& text);
std::string RemoveCharacter(std::string_view text, char character);

/// True for "1" and "true" alone.
bool StringToBool(std::string_view text);
/// The number at the start of the text, 0 when there is none, the same in every locale. One that does not fit is
/// clamped; the result is always finite.
int StringToInt(std::string_view text);
double StringToDouble(std::string_view text);
float StringToFloat(std::string_view text);
/// With six decimals, the same in every locale.
std::string FloatToString(float value);
/// Appends the decimal digits, after a minus sign for a negative number. It allocates only when the text outgrows its
/// capacity, which suits a counter that changes from frame to frame.
void AppendDecimal(std::u16string& text, long long number);

/// Splits a text at a delimiter into trimmed tokens.
class StringTokenizer {
public:
    enum class Empty { Keep, Skip };

    StringTokenizer(std::string_view text, char delimiter, Empty empty);

    /// False when no token is left.
    bool Next(std::string* token = nullptr);

private:
    std::string mText;
    char mDelimiter;
    Empty mEmpty;
    std::size_t mPosition = 0;
};

} // namespace base
