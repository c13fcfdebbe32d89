/*
 * Expands a printf-like pattern one conversion at a time. NextSpec copies literal text until
 * ConversionParser has filled mSettings from a valid conversion, then stops. The next operator%
 * formats its argument with those settings and calls NextSpec again, so the settings always have
 * to be read before moving on. Integers become text first and then take the same path as strings,
 * which does the padding with spaces.
 */
#include "Core/Base/StringFormat.h"

#include <algorithm>

namespace base {
namespace {

/// The parts of a conversion in the order in which they must come.
enum class Stage { Invalid, Flag, Digit, Length, Complete };

// Fed one character at a time, it writes into the caller's settings as it goes. Those of a
// rejected conversion are therefore half filled and must not be used.
class ConversionParser {
public:
    explicit ConversionParser(FormatSettings& settings) : mSettings(settings) {}

    Stage Take(char16_t character) {
        const Stage stage = Apply(character);
        // The stages may repeat or advance but not go back. In "%5-d" the '-' is a flag after a
        // digit, so the conversion fails there and "-d" is printed.
        if (stage < mReached) {
            return Stage::Invalid;
        }
        mReached = stage;
        return stage;
    }

private:
    // Keeps number * 10 + 9 far from overflowing an int, however many digits the pattern has.
    static constexpr int kLargestNumber = 9999;

    Stage Apply(char16_t character) {
        // A zero is a digit only once the width or precision has begun. "%05d" gives the flag and
        // width 5, "%10d" gives width 10, and in "%.0f" the point has already opened the digits.
        if (character >= u'0' && character <= u'9' && (character != u'0' || mReached >= Stage::Digit)) {
            int& number = mInPrecision ? mSettings.precision : mSettings.width;
            number = std::min(number * 10 + (character - u'0'), kLargestNumber);
            return Stage::Digit;
        }
        if (character == u'.' && !mInPrecision) {
            mInPrecision = true;
            return Stage::Digit;
        }
        // Length modifiers are accepted and change nothing, since the type of the argument already
        // tells its size.
        if (character == u'h' || character == u'l' || character == u'L') {
            return Stage::Length;
        }
        if (ApplyFlag(character)) {
            return Stage::Flag;
        }
        return ApplyType(character) ? Stage::Complete : Stage::Invalid;
    }

    bool ApplyFlag(char16_t character) {
        switch (character) {
        case u'-':
            mSettings.alignment = FormatSettings::Alignment::Left;
            return true;
        case u'=':
            mSettings.alignment = FormatSettings::Alignment::Centre;
            return true;
        case u'+':
            mSettings.plusSign = true;
            return true;
        case u' ':
            mSettings.spaceSign = true;
            return true;
        case u'#':
            mSettings.alternateForm = true;
            return true;
        case u'0':
            mSettings.zeroPad = true;
            return true;
        default:
            return false;
        }
    }

    bool ApplyType(char16_t character) {
        mSettings.upperCase = character == u'E' || character == u'G' || character == u'X';
        switch (character) {
        case u'e':
        case u'E':
            mSettings.floatStyle = FormatSettings::FloatStyle::Exponent;
            return true;
        case u'f':
            mSettings.floatStyle = FormatSettings::FloatStyle::Fixed;
            return true;
        case u'x':
        case u'X':
            mSettings.radix = 16;
            return true;
        case u'o':
            mSettings.radix = 8;
            return true;
        case u'b':
            mSettings.radix = 2;
            return true;
        default:
            // These letters need no setting of their own: the radix stays 10 and the float style
            // General. An integer given to "%s" therefore prints as a decimal.
            return std::u16string_view(u"cdisupngG").find(character) != std::u16string_view::npos;
        }
    }

    FormatSettings& mSettings;
    Stage mReached = Stage::Invalid;
    bool mInPrecision = false;
};

// Zero gets its prefix too, so "%#x" prints 0 as "0x0". Binary has none.
std::string_view RadixPrefix(const FormatSettings& settings) {
    if (settings.alternateForm && settings.radix == 16) {
        return settings.upperCase ? "0X" : "0x";
    }
    return settings.alternateForm && settings.radix == 8 ? "0" : "";
}

} // namespace

template <typename Char>
StringFormat<Char>::StringFormat(View pattern) : mPattern(pattern) {
    // The first conversion must be parsed before any argument arrives, because the integer
    // operator looks at the radix at once.
    NextSpec();
}

template <typename Char>
StringFormat<Char>& StringFormat<Char>::operator%(View text) {
    if (mDone) {
        return *this;
    }
    const std::size_t missing = MissingWidth(text.size());
    std::size_t before = missing;
    if (mSettings.alignment != FormatSettings::Alignment::Right) {
        // An odd remainder goes to the right: "abc" centred in a width of 6 gets one space before
        // it and two after.
        before = mSettings.alignment == FormatSettings::Alignment::Centre ? missing / 2 : 0;
    }
    mResult.append(before, ' ').append(text).append(missing - before, ' ');
    NextSpec();
    return *this;
}

template <typename Char>
typename StringFormat<Char>::String StringFormat<Char>::Finish() {
    // The position is already behind the conversion that waits for an argument, so that one
    // vanishes while later ones stay as text: "%d %d" without arguments gives " %d".
    mResult.append(mPattern, mPosition);
    mPosition = mPattern.size();
    mDone = true;
    return std::move(mResult);
}

template <typename Char>
void StringFormat<Char>::NextSpec() {
    while (mPosition < mPattern.size()) {
        if (mPattern[mPosition++] == '%' && ParseConversion()) {
            return;
        }
        // Of a failed conversion only the character that ended it remains, which makes "%%" a percent sign.
        mResult += mPattern[mPosition - 1];
    }
    mDone = true;
}

template <typename Char>
bool StringFormat<Char>::ParseConversion() {
    // Starts from the defaults, or flags of the previous conversion would carry over.
    mSettings = {};
    ConversionParser parser(mSettings);
    while (mPosition < mPattern.size()) {
        const Stage stage = parser.Take(static_cast<char16_t>(mPattern[mPosition++]));
        if (stage == Stage::Complete || stage == Stage::Invalid) {
            return stage == Stage::Complete;
        }
    }
    // The pattern ended inside a conversion. NextSpec then prints its last character, so "100%"
    // keeps its percent sign.
    return false;
}

template <typename Char>
StringFormat<Char>& StringFormat<Char>::AppendInteger(std::uint64_t magnitude, Sign sign) {
    const std::string_view digits = mSettings.upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    String text;
    // The body runs at least once, which gives zero its single digit.
    do {
        text.insert(text.begin(), static_cast<Char>(digits[magnitude % mSettings.radix]));
        magnitude /= mSettings.radix;
    } while (magnitude != 0);

    std::string_view prefix = RadixPrefix(mSettings);
    // A sign may replace the prefix because signed values come here only with radix 10, which has
    // no prefix.
    if (sign == Sign::Negative) {
        prefix = "-";
    } else if (sign == Sign::Positive && mSettings.plusSign) {
        prefix = "+";
    } else if (sign == Sign::Positive && mSettings.spaceSign) {
        text.insert(text.begin(), ' '); // Unlike a real sign, it stays with the digits behind the zeros.
    }
    // Zeros go between the prefix and the digits. For -42 with "%05d", "-" and "42" take 3 places,
    // two zeros are added and the result is "-0042". The width is then used up, so operator% adds
    // no spaces.
    if (mSettings.zeroPad) {
        text.insert(0, MissingWidth(prefix.size() + text.size()), '0');
    }
    text.insert(text.begin(), prefix.begin(), prefix.end());
    return *this % text;
}

template <typename Char>
std::size_t StringFormat<Char>::MissingWidth(std::size_t length) const {
    // Taking the larger value first avoids an unsigned wrap when the text is longer than the
    // width.
    return std::max(static_cast<std::size_t>(mSettings.width), length) - length;
}

// The header declares both instantiations extern, so the members defined here have to be
// instantiated in this place.
template class StringFormat<char>;
template class StringFormat<char16_t>;

} // namespace base
