/*
 * Loads a small sample font from a temporary content folder and inspects the vertices and draw
 * calls that its texts produce, without looking at pixels. Drawn records one text and returns its
 * corners, so a test can compare positions and texture coordinates with plain numbers. The other
 * tests cover batching by page, culling at the target's edges, measuring without a draw, and
 * failed loads.
 */
#include "Core/Render/Fonts/BMFont.h"

#include "Core/Base/Math/AABB.h"
#include "Tests/Core/Render/DrawnVertices.h"
#include "Tests/Core/Render/SampleFiles.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"

namespace render {
namespace {

using testing::HasSubstr;

class BMFontTest : public testing::Test {
protected:
    void SetUp() override {
        // The files must exist before the load, and a failed load must end the test here, because
        // the tests use mFont without a check.
        WriteSampleFont(mContent);
        ASSERT_EQ(Acquire(u"fonts/sample"), LFResultEnum::Ok);
    }

    LFResultEnum Acquire(std::u16string_view path) {
        return BMFont::Acquire(mRenderer.GetRender(), path, -2.0f, mFont);
    }

    /// With the text's anchor at (x, y).
    std::vector<SVertex2D> Drawn(std::u16string_view text, HorizontalAnchor anchorX, VerticalAnchor anchorY,
                                 float x = 0, float y = 0) const {
        return DrawnVertices(mRenderer, [&](Graphics& graphics) {
            graphics.SetFont(mFont.Get());
            // DrawText returns an object that is still open to changes, so anchors and position
            // are set on it before it goes out of scope.
            auto draw = graphics.DrawText(text);
            draw.anchorX = anchorX;
            draw.anchorY = anchorY;
            draw.Translate2D(x, y);
        });
    }

    // Members are destroyed from the bottom up: the font handle lets go before the renderer it was
    // loaded with.
    test::ContentFolder mContent;
    test::TestRenderer mRenderer;
    resource::ResourceHandle<BMFont> mFont;
};

TEST_F(BMFontTest, DrawsAGlyphFromItsPageAtItsOffsetsAndTheTextsAnchors) {
    const auto plain = Drawn(u"a", HorizontalAnchor::Left, VerticalAnchor::Top);
    EXPECT_THAT(plain, Corners(At, 1, 3, 9, 7));
    EXPECT_THAT(plain, Corners(Samples, 0.25f, 0.25f, 0.75f, 0.75f));
    // Anchored away from the origin, so that the glyph stays on the target.
    constexpr float kAnchor = 20;
    // The text "a" measures 9 by 16, which the right and bottom anchors take off in full. In the
    // centre, half of 9 comes off as 5, so the glyph stays on whole pixels. The base line lies 12
    // below the top.
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Right, VerticalAnchor::Bottom, kAnchor, kAnchor).at(0),
                At(kAnchor + 1 - 9, kAnchor + 3 - 16));
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Center, VerticalAnchor::Center, kAnchor, kAnchor).at(0),
                At(kAnchor + 1 - 5, kAnchor + 3 - 8));
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Left, VerticalAnchor::BaseLine, kAnchor, kAnchor).at(0),
                At(kAnchor + 1, kAnchor + 3 - 12));
}

TEST_F(BMFontTest, ARunOfGlyphsOnOnePageIsOneDrawHoweverLong) {
    const std::u16string text = std::u16string(1000, u'a') + u" a\nabb#ba";
    const auto& draws = mRenderer
                            .Record([&](Graphics& graphics) {
                                graphics.SetFont(mFont.Get());
                                auto draw = graphics.DrawText(text);
                                // The run goes on over several lines, all of them on the target.
                                draw.settings.wrapWidth = 1300;
                            })
                            .draws;
    // The first run holds 1000 + 1 + 1 'a's; the space and the line break add no quad and do not
    // end it. Three 'b's from the other page follow, with '#' leaving no quad and no break between
    // them, and the last 'a' goes back to the first page.
    ASSERT_EQ(draws.size(), 3U);
    EXPECT_EQ(draws[0].call.primitiveCount, 2 * 1002U);
    EXPECT_EQ(draws[1].call.primitiveCount, 2 * 3U);
    EXPECT_NE(draws[1].state.textures[0], draws[0].state.textures[0]);
    EXPECT_EQ(draws[2].state.textures[0], draws[0].state.textures[0]);
}

TEST_F(BMFontTest, SendsOnlyTheGlyphsThatReachTheTargetWhereverTheTransformsPutThem) {
    // An 'a' is 8 wide and 4 high, 9 apart and 16 lines apart; the target is 1366 by 768.
    const std::u16string row(300, u'a');
    std::u16string column;
    for (int line = 0; line < 100; ++line) {
        column += u"a\n";
    }
    const struct {
        std::u16string_view text;
        float x, y, scale;
        std::size_t shown;
        float firstLeft, firstTop;
    } cases[] = {
        {row, 0, 0, 1, 152, 1, 3},
        {row, -905, 0, 1, 153, -4, 3},
        {row, 0, -6, 1, 152, 1, -3},
        {row, 0, -7, 1, 0, 0, 0},
        {row, 0, 765, 1, 152, 1, 768},
        {row, 0, 766, 1, 0, 0, 0},
        {row, 0, 0, 0.25f, 300, 0.25f, 0.75f},
        {column, 0, 0, 1, 48, 1, 3},
        {column, 0, -100, 1, 49, 1, -1},
    };
    for (const auto& placing : cases) {
        const auto vertices = DrawnVertices(mRenderer, [&](Graphics& graphics) {
            graphics.SetFont(mFont.Get());
            graphics.DrawText(placing.text).Transform2D(placing.x, placing.y).Scale(placing.scale, placing.scale);
        });
        const auto where = testing::Message() << placing.x << ", " << placing.y << " at " << placing.scale;
        EXPECT_EQ(vertices.size(), placing.shown * 4) << where;
        // With no glyph shown there is no vertex to look at, and at(0) would throw.
        if (placing.shown > 0) {
            EXPECT_THAT(vertices.at(0), At(placing.firstLeft, placing.firstTop)) << where;
        }
    }
}

TEST_F(BMFontTest, AParameterOfTheFontItselfMeasuresAndDrawsNothing) {
    float width = 0;
    math::AABB box;
    const auto& frame = mRenderer.Record([&](Graphics&) {
        // The parameter comes from the font and not from a Graphics, so it has no target to draw
        // on. It writes through the two pointers, whose variables therefore live outside the
        // lambda.
        auto measure = mFont->TextParam(u"ab\na");
        measure.anchorX = HorizontalAnchor::Right;
        measure.outWidth = &width;
        measure.outBox = &box;
    });
    EXPECT_TRUE(frame.draws.empty());
    EXPECT_EQ(width, 13);
    // "ab" is the wider line with 13, and the right anchor puts all of it left of zero; two lines
    // of 16 give the height of 32.
    EXPECT_EQ(box.min, (math::Vector3{-13, 0, 0}));
    EXPECT_EQ(box.max, (math::Vector3{0, 32, 0}));
}

TEST_F(BMFontTest, AFailedLoadNamesTheFileAndLeavesTheHandleAlone) {
    test::LogCapture log;
    mContent.Write("broken.fnt", "<font/>");
    // A complete font description without its pages beside it: the log must then name the missing
    // page, first.dds, and not the font file.
    mContent.Write("pageless.fnt", kSampleFont);
    for (const std::u16string_view path : {u"absent", u"broken", u"pageless"}) {
        EXPECT_EQ(Acquire(path), LFResultEnum::Failure);
    }
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("absent.fnt"), HasSubstr("broken.fnt"), HasSubstr("first.dds")));
    // The three failed calls were given the same handle, which must still hold the font from
    // SetUp.
    EXPECT_TRUE(mFont->HasGlyph(u'a'));
}

} // namespace
} // namespace render
