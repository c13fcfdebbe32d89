/*
 * Parses variants of one sample font file and checks the scaled result or the reported fault.
 * SampleWith makes one edit in the sample, so a failure can be traced to that edit alone.
 */
#include "Core/Render/Fonts/FontDescription.h"

#include "Tests/Core/Render/SampleFiles.h"

#include <gmock/gmock.h>

namespace render {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Replaces the first occurrence only. If the sample no longer contains the old text, find returns
// npos and replace throws, so an outdated case cannot pass unnoticed.
std::string SampleWith(std::string_view old, std::string_view replacement) {
    std::string xml(kSampleFont);
    return xml.replace(xml.find(old), old.size(), replacement);
}

// The edit shows that the spelling "chasrset" is accepted in place of "charset". With a scale of 2
// the sample's size of 16 becomes 32.
TEST(FontDescription, ScalesLengthsAndKeepsKerningsWithTheSecondGlyph) {
    std::string fault;
    const auto font = FontDescription::Parse(SampleWith("charset", "chasrset"), 2.0f, fault);
    ASSERT_TRUE(font) << fault;
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->base, 24);
    EXPECT_EQ(font->scaleW, 16);
    EXPECT_THAT(font->padding, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(font->spacing, ElementsAre(1, 0.5));
    const Glyph& a = font->glyphs.at(u'a');
    EXPECT_THAT(std::vector({a.x, a.y, a.width, a.height, a.xOffset, a.yOffset, a.xAdvance}),
                ElementsAre(8, 4, 16, 8, 2, 10, 18));
    EXPECT_TRUE(a.kerning.empty());
    // The pair is stored with its second glyph, b, under the code of the first, a.
    EXPECT_THAT(font->glyphs.at(u'b').kerning, ElementsAre(testing::Pair(u'a', -2)));
}

TEST(FontDescription, SaysWhatIsWrongWithABadFile) {
    const struct {
        std::string_view old, replacement, fault;
    } cases[] = {
        {"</font>", "", "XML"},
        {"<common", "<other", "common"},
        {"charset=\"\"", "", "charset"},
        {"xadvance=\"9\"", "", "xadvance"},
        {"size=\"16\"", "size=\"inf\"", "size"},
        {"unicode=\"1\"", "unicode=\"0\"", "Unicode"},
        {"redChnl=\"4\"", "redChnl=\"0\"", "alpha channel"},
        {"packed=\"0\"", "packed=\"1\"", "alpha channel"},
        {"pages=\"2\"", "pages=\"-1\"", "page count"},
        {"pages=\"2\"", "pages=\"2000000000\"", "page count"},
        {"page id=\"1\"", "page id=\"2\"", "page id"},
        {"page id=\"1\"", "page id=\"-1\"", "page id"},
        {"page id=\"1\"", "page id=\"0\"", "missing page"},
        {"page=\"1\"", "page=\"2\"", "missing page"},
        {"page=\"1\"", "page=\"-1\"", "missing page"},
        {"width=\"8\"", "width=\"-8\"", "negative size"},
        {"second=\"98\"", "second=\"99\"", "missing glyph"},
    };
    for (const auto& [old, replacement, expected] : cases) {
        // Fresh for each case, so that a message from the case before cannot satisfy the check.
        std::string fault;
        EXPECT_FALSE(FontDescription::Parse(SampleWith(old, replacement), 1.0f, fault)) << replacement;
        EXPECT_THAT(fault, HasSubstr(std::string(expected)));
    }
}

} // namespace
} // namespace render
