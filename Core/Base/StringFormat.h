#pragma once

// Type-safe printf-like formatting. Each argument fills the next conversion according to its own type:
//     (StringFormat(u"up%d") % level).Finish()    or, shorter,    Format(u"up%d", level)
// Beyond printf's flags, '=' centres and 'b' prints binary. Extra arguments are ignored.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// What one conversion of a template asks for.
struct FormatSettings {
    enum class FloatStyle { General, Exponent, Fixed };
    enum class Alignment { Right, Left, Centre };

    int width = 0;
    int precision = 0;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool upperCase = false;
    bool alternateForm = false;
    FloatStyle floatStyle = FloatStyle::General;
    Alignment alignment = Alignment::Right;
    unsigned radix = 10;
};

template <typename Char>
class StringFormat {
public:
    using String = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;

    explicit StringFormat(View pattern);
    static StringFormat Create(View pattern) { return StringFormat(pattern); }

    StringFormat& operator%(View text);

    template <std::integral Integer>
    StringFormat& operator%(Integer value) {
        // Only decimals have a sign; the other radixes show the bits.
        using Unsigned = std::make_unsigned_t<Integer>;
        const auto bits = static_cast<Unsigned>(value);
        if (!std::is_signed_v<Integer> || mSettings.radix != 10) {
            return AppendInteger(bits, Sign::None);
        }
        return value < Integer{} ? AppendInteger(static_cast<Unsigned>(Unsigned{} - bits), Sign::Negative)
                                 : AppendInteger(bits, Sign::Positive);
    }

    /// Appends the rest of the template as it stands and gives up the result.
    String Finish();

private:
    enum class Sign { None, Positive, Negative };

    void NextSpec();
    bool ParseConversion();
    StringFormat& AppendInteger(std::uint64_t magnitude, Sign sign);
    std::size_t MissingWidth(std::size_t length) const;

    FormatSettings mSettings;
    String mPattern;
    std::size_t mPosition = 0;
    String mResult;
    bool mDone = false;
};

template <typename Char>
StringFormat(const Char*) -> StringFormat<Char>;

extern template class StringFormat<char>;
extern template class StringFormat<char16_t>;

template <typename Char, typename... Args>
std::basic_string<Char> Format(const Char* pattern, const Args&... args) {
    StringFormat<Char> format(pattern);
    return (format % ... % args).Finish();
}

} // namespace base
