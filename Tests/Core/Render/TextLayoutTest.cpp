/*
 * Checks how text is broken into lines, where its glyphs are placed and how large the result is. A
 * handful of made-up glyphs with round advances replaces a real font, so the expected numbers can
 * be worked out by hand. LinesOf reads the lines back from a layout, while Placement acts as the
 * sink that PlaceGlyphs calls for each glyph.
 */
#include "Core/Render/Fonts/TextLayout.h"

#include "Core/Base/StringUtils.h"

#include <gmock/gmock.h>

namespace render {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

// The first line takes 20; each further one adds 22 plus the line spacing.
constexpr TextLayout::Metrics kMetrics{.lineHeight = 20.0f, .lineAdvance = 22.0f};

/// Letters and '?' advance by 10, a space by 5, 'w' by 25; 'v' stands 3 closer to an 'a'.
GlyphMap MakeGlyphs() {
    GlyphMap glyphs;
    for (const char16_t letter : std::u16string_view(u"abcdefgv?")) {
        glyphs[letter].xAdvance = 10.0f;
    }
    glyphs[u' '].xAdvance = 5.0f;
    glyphs[u'w'].xAdvance = 25.0f;
    // Kerning is stored with the right-hand letter under the left-hand one, so it applies to "av"
    // but not to "va".
    glyphs[u'v'].kerning[u'a'] = -3.0f;
    return glyphs;
}

const GlyphMap kGlyphs = MakeGlyphs();

using Lines = std::vector<std::pair<std::string, float>>;

Lines LinesOf(std::u16string_view text, const TextLayoutSettings& settings) {
    const TextLayout layout(kGlyphs, kMetrics, text, settings);
    Lines lines;
    for (std::size_t i = 0; i < layout.GetLineCount(); ++i) {
        const TextLayout::Line& line = layout.GetLine(i);
        // A line is a range of the original text, so characters without a glyph still appear in
        // it.
        lines.emplace_back(base::WideToString(text.substr(line.first, line.count)), line.width);
    }
    return lines;
}

// The constructor does the whole job. Both vectors exist before its body runs, so Add can be
// called from there.
struct Placement final : TextLayout::GlyphSink {
    Placement(std::u16string_view text, const TextLayoutSettings& settings) {
        EXPECT_EQ(TextLayout(kGlyphs, kMetrics, text, settings).PlaceGlyphs(-2.0f, *this), LFResultEnum::Ok);
    }

    LFResultEnum Add(const Glyph& /*glyph*/, float x, float y) override {
        xs.push_back(x);
        ys.push_back(y);
        return LFResultEnum::Ok;
    }

    std::vector<float> xs;
    std::vector<float> ys;
};

TEST(TextLayout, BreaksLinesAtLineBreaksWordsAndLastOfAllLetters) {
    // Blanks at the end of a line are dropped, those after a line break kept, and a final break
    // opens no further line. The indent counts in the width and returns after a break, but not
    // after a wrap. Letter spacing follows the last letter too: 25 + 3 * 2 = 31. '#' has no glyph
    // and adds nothing unless replaced. A line may come out wider than wrapWidth, as "bw" and the
    // single letters show. Kerning counts towards the fit: "av" needs 10 + 10 - 3 = 17.
    const struct {
        std::u16string_view text;
        TextLayoutSettings settings;
        Lines lines;
    } cases[] = {
        {u"   ", {}, {}},
        {u"ab  \n\n c\n", {}, {{"ab", 20}, {"", 0}, {" c", 15}}},
        {u"a|b\nc", {.lineBreak = u'|'}, {{"a", 10}, {"b\nc", 20}}},
        {u"ab\nc", {.firstLineIndent = 10}, {{"ab", 30}, {"c", 20}}},
        {u"a b", {.letterSpacing = 2}, {{"a b", 31}}},
        {u"a#b", {}, {{"a#b", 20}}},
        {u"a#b", {.replacement = u'?'}, {{"a#b", 30}}},
        {u"ab cd   ", {.wrapWidth = 45}, {{"ab cd", 45}}},
        {u"ab  cd e", {.wrapWidth = 45}, {{"ab", 20}, {"cd e", 35}}},
        {u"ab cd ef", {.wrapWidth = 50, .firstLineIndent = 10}, {{"ab", 30}, {"cd ef", 45}}},
        {u"a bcdefg", {.wrapWidth = 30}, {{"a", 10}, {"bcd", 30}, {"efg", 30}}},
        {u"a bw", {.wrapWidth = 30}, {{"a", 10}, {"bw", 35}}},
        {u"a bwc", {.wrapWidth = 30}, {{"a", 10}, {"bw", 35}, {"c", 10}}},
        {u"aw", {.wrapWidth = 30, .firstLineIndent = 4}, {{"a", 10}, {"w", 25}}},
        {u"ab", {.wrapWidth = 5}, {{"a", 10}, {"b", 10}}},
        {u"av", {.wrapWidth = 17}, {{"av", 17}}},
        {u"bav", {.wrapWidth = 20}, {{"ba", 20}, {"v", 10}}},
    };
    for (const auto& [text, settings, lines] : cases) {
        EXPECT_EQ(LinesOf(text, settings), lines) << base::WideToString(text);
    }
}

TEST(TextLayout, PlacesGlyphsByAlignmentAndKerning) {
    using enum TextAlignment;
    // Blanks produce no glyph. Centring "d" under "a b" gives (25 - 10) / 2 = 7.5, rounded to 8.
    // Justifying "a b c" in 50 shares the spare 10 between two spaces, so "b" moves from 15 to 20.
    // Without spaces the letters share it: "abc" in 36 gets 3 per gap. The last line is never
    // stretched.
    const struct {
        std::u16string_view text;
        TextLayoutSettings settings;
        std::vector<float> xs;
    } cases[] = {
        {u"ava b", {}, {0, 7, 17, 32}},
        {u"bav", {.wrapWidth = 20}, {0, 10, 0}},
        {u"ab\nc", {.firstLineIndent = 10}, {10, 20, 10}},
        {u"abc\nd", {.alignment = Right}, {0, 10, 20, 20}},
        {u"a b\nd", {.alignment = Center}, {0, 15, 8}},
        {u"ab", {.wrapWidth = 300, .alignment = Center, .fitWidth = false}, {140, 150}},
        {u"a b c  dd e", {.wrapWidth = 50, .alignment = Justify, .fitWidth = false}, {0, 20, 40, 0, 10, 25}},
        {u"abcde", {.wrapWidth = 36, .alignment = Justify, .fitWidth = false}, {0, 13, 26, 0, 10}},
        {u"abcd",
         {.wrapWidth = 36, .alignment = Justify, .justifyByLetters = false, .fitWidth = false},
         {0, 10, 20, 0}},
    };
    for (const auto& [text, settings, xs] : cases) {
        EXPECT_THAT(Placement(text, settings).xs, ElementsAreArray(xs)) << base::WideToString(text);
    }
    // The empty line takes its full height: -2 + 2 * (22 + 3) = 48.
    EXPECT_THAT(Placement(u"a\n\nb", {.lineSpacing = 3}).ys, ElementsAre(-2, 48));
}

TEST(TextLayout, IsAsWideAsItsWidestLineAndAtLeastOneLineHigh) {
    const auto sizeOf = [](std::u16string_view text, const TextLayoutSettings& settings) {
        const TextSize size = TextLayout(kGlyphs, kMetrics, text, settings).GetSize();
        return std::pair(size.width, size.height);
    };
    // There is no line here at all, yet the height is that of one.
    EXPECT_THAT(sizeOf(u"  ", {}), Pair(0, 20));
    // Three lines: 20 + 2 * 25 = 70. With fitWidth off the width is wrapWidth instead, provided
    // one is set.
    EXPECT_THAT(sizeOf(u"a\nabc\nb", {.wrapWidth = 300, .lineSpacing = 3}), Pair(30, 70));
    EXPECT_THAT(sizeOf(u"a", {.wrapWidth = 300, .fitWidth = false}), Pair(300, 20));
    EXPECT_THAT(sizeOf(u"a", {.fitWidth = false}), Pair(10, 20));
}

TEST(TextLayout, KeepsEveryLineOfAVeryLongText) {
    // Two letters fit into 20, giving 1500 lines plus one for the "w".
    const Lines lines = LinesOf(std::u16string(3000, u'a') + u'w', {.wrapWidth = 20});
    ASSERT_EQ(lines.size(), 1501U);
    EXPECT_THAT(lines[1024], Pair("aa", 20));
    EXPECT_THAT(lines.back(), Pair("w", 25));
}

} // namespace
} // namespace render
