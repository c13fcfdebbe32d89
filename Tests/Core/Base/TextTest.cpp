/*
 * Checks formatting, conversion between narrow and wide text, number parsing and tokenizing, with
 * the weight on odd input. Tables pair an input with its exact result, and broken input has to
 * give a defined result too.
 */
#include "Core/Base/StringFormat.h"
#include "Core/Base/StringUtils.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using base::Format;
using base::StringEncoding;
using base::StringToWide;
using base::WideToString;

TEST(StringFormat, IntegersFollowTheirConversion) {
    const struct {
        const char* pattern;
        int value;
        const char* expected;
    } cases[] = {
        {"blow_0%d", 2, "blow_02"},     {"%5d", 42, "   42"},   {"%-5d|", 42, "42   |"}, {"%=5d", 42, " 42  "},
        {"%05d", -42, "-0042"},         {"%+d", 7, "+7"},       {"% d", 7, " 7"},        {"%#x", 255, "0xff"},
        {"%#08X", 255, "0X0000FF"},     {"%b", 5, "101"},       {"%#o", 8, "010"},       {"%10.3ld", 1, "         1"},
        {"%d", INT_MIN, "-2147483648"}, {"%x", -1, "ffffffff"}, {"%s", 0, "0"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
    }
    // An unsigned value gets no plus sign.
    EXPECT_EQ(Format("%+u", 4000000000U), "4000000000");
    // For text, the zero flag pads with spaces and the precision does not cut.
    EXPECT_EQ(Format(u"[%04.1s]", u"żó"), u"[  żó]");
}

TEST(StringFormat, BrokenTemplatesAndWrongArgumentCountsAreHarmless) {
    EXPECT_EQ(Format("100%% %d%", 1), "100% 1%");
    // A broken conversion uses up no argument visibly: what could be read of it is dropped and the
    // rest, "-d", stays as text.
    EXPECT_EQ(Format("%-5-d", 1), "-d");
    EXPECT_EQ(Format("%1..d %5", 1), ".d 5");
    // A conversion without an argument prints nothing, while surplus arguments are ignored. With
    // no arguments at all, the second conversion stays as it is.
    EXPECT_EQ(Format("%d and %d", 1), "1 and ");
    EXPECT_EQ(Format("%d and %d"), " and %d");
    EXPECT_EQ(Format("%d", 1, 2, "three"), "1");
}

TEST(StringEncoding, EachEncodingConvertsBothWays) {
    const struct {
        StringEncoding encoding;
        std::string narrow;
        std::u16string wide;
    } cases[] = {
        {StringEncoding::Utf8, "é\U0001F48E", u"é\U0001F48E"},
        {StringEncoding::Bytes, "aé", u"a\uFFC3\uFFA9"},
        {StringEncoding::Ansi, "\x80\xE9", u"€é"},
        {StringEncoding::Oem, "\x82\xDB", u"é█"},
    };
    for (const auto& [encoding, narrow, wide] : cases) {
        EXPECT_EQ(StringToWide(narrow, encoding), wide);
        EXPECT_EQ(WideToString(wide, encoding), narrow);
        EXPECT_EQ(StringToWide("", encoding), u"");
    }
    // The conversion stops at the first character that the encoding lacks, so the d is lost as
    // well.
    EXPECT_EQ(WideToString(u"abżd", StringEncoding::Ansi), "ab");
}

TEST(StringEncoding, BrokenUnicodeBecomesTheReplacementCharacter) {
    // The stray 0xFF and the sequence cut off at the end give one replacement each, and the z
    // between them survives.
    EXPECT_EQ(StringToWide("a\xFFz\xE2\x82"), u"a\uFFFDz\uFFFD");
    // An encoded surrogate and an overlong form each count as one broken sequence, however many
    // bytes they have.
    EXPECT_EQ(StringToWide("\xED\xA0\x80!\xC0\xAF"), u"\uFFFD!\uFFFD");
    // Built from numbers because a literal cannot name lone surrogates. The b after the unpaired
    // 0xD800 must not be swallowed.
    EXPECT_EQ(WideToString(std::u16string{0xDC00, u'a', 0xD800, u'b', 0xD800}), "\uFFFDa\uFFFDb\uFFFD");
}

TEST(StringUtils, NumbersReadTheirLeadingDigitsAndStayInRange) {
    EXPECT_EQ(base::StringToInt(" +12abc"), 12);
    EXPECT_EQ(base::StringToInt("x"), 0);
    // Out-of-range numbers stop at the limit of the type, and "nan" counts as no number.
    EXPECT_EQ(base::StringToInt("-99999999999"), INT_MIN);
    EXPECT_EQ(base::StringToFloat("0.25,7"), 0.25f);
    EXPECT_EQ(base::StringToFloat("nan"), 0.0f);
    EXPECT_EQ(base::StringToFloat("1e300"), std::numeric_limits<float>::max());
    EXPECT_EQ(base::FloatToString(0.5f), "0.500000");
}

TEST(StringUtils, DecimalsAreAppendedWholeAtBothEndsOfTheRange) {
    std::u16string text = u"x";
    // LLONG_MIN is the hard case, as its magnitude does not fit into a long long.
    for (const long long number : {0LL, LLONG_MIN, LLONG_MAX}) {
        base::AppendDecimal(text, number);
        text += u' ';
    }
    EXPECT_EQ(text, u"x0 -9223372036854775808 9223372036854775807 ");
}

TEST(StringTokenizer, TrimsTokensAndSkipsEmptyOnesOnRequest) {
    using Empty = base::StringTokenizer::Empty;
    const auto split = [](const char* text, Empty empty) {
        std::vector<std::string> tokens;
        base::StringTokenizer tokenizer(text, ',', empty);
        for (std::string token; tokenizer.Next(&token);) {
            tokens.push_back(token);
        }
        return tokens;
    };
    // Tokens are trimmed before the test for emptiness, so " " is skipped too. When empty ones are
    // kept, the trailing comma yields a last one.
    EXPECT_THAT(split("a, ,b ,", Empty::Skip), testing::ElementsAre("a", "b"));
    EXPECT_THAT(split("a, ,b ,", Empty::Keep), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("\t a b ", Empty::Keep), testing::ElementsAre("a b"));
}

} // namespace
