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
        WriteSampleFont(mContent);
        ASSERT_EQ(Acquire(u"fonts/sample"), LFResultEnum::Ok);
    }

    LFResultEnum Acquire(std::u16string_view path) {
        return BMFont::Acquire(mRenderer.GetRender(), path, -2.0f, mFont);
    }

    std::vector<SVertex2D> Drawn(std::u16string_view text, HorizontalAnchor anchorX, VerticalAnchor anchorY) const {
        return DrawnVertices(mRenderer, [&](Graphics& graphics) {
            graphics.SetFont(mFont.Get());
            auto draw = graphics.DrawText(text);
            draw.anchorX = anchorX;
            draw.anchorY = anchorY;
        });
    }

    test::ContentFolder mContent;
    test::TestRenderer mRenderer;
    resource::ResourceHandle<BMFont> mFont;
};

TEST_F(BMFontTest, DrawsAGlyphFromItsPageAtItsOffsetsAndTheTextsAnchors) {
    const auto plain = Drawn(u"a", HorizontalAnchor::Left, VerticalAnchor::Top);
    EXPECT_THAT(plain, Corners(At, 1, 3, 9, 7));
    EXPECT_THAT(plain, Corners(Samples, 0.25f, 0.25f, 0.75f, 0.75f));
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Right, VerticalAnchor::Bottom).at(0), At(1 - 9, 3 - 16));
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Center, VerticalAnchor::Center).at(0), At(1 - 5, 3 - 8));
    EXPECT_THAT(Drawn(u"a", HorizontalAnchor::Left, VerticalAnchor::BaseLine).at(0), At(1, 3 - 12));
}

TEST_F(BMFontTest, ARunOfGlyphsOnOnePageIsOneDrawHoweverLong) {
    const std::u16string text = std::u16string(1000, u'a') + u" a\nabb#ba";
    const auto& draws = mRenderer
                            .Record([&](Graphics& graphics) {
                                graphics.SetFont(mFont.Get());
                                graphics.DrawText(text);
                            })
                            .draws;
    ASSERT_EQ(draws.size(), 3U);
    EXPECT_EQ(draws[0].call.primitiveCount, 2 * 1002U);
    EXPECT_EQ(draws[1].call.primitiveCount, 2 * 3U);
    EXPECT_NE(draws[1].state.textures[0], draws[0].state.textures[0]);
    EXPECT_EQ(draws[2].state.textures[0], draws[0].state.textures[0]);
}

TEST_F(BMFontTest, AParameterOfTheFontItselfMeasuresAndDrawsNothing) {
    float width = 0;
    math::AABB box;
    const auto& frame = mRenderer.Record([&](Graphics&) {
        auto measure = mFont->TextParam(u"ab\na");
        measure.anchorX = HorizontalAnchor::Right;
        measure.outWidth = &width;
        measure.outBox = &box;
    });
    EXPECT_TRUE(frame.draws.empty());
    EXPECT_EQ(width, 13);
    EXPECT_EQ(box.min, (math::Vector3{-13, 0, 0}));
    EXPECT_EQ(box.max, (math::Vector3{0, 32, 0}));
}

TEST_F(BMFontTest, AFailedLoadNamesTheFileAndLeavesTheHandleAlone) {
    test::LogCapture log;
    mContent.Write("broken.fnt", "<font/>");
    mContent.Write("pageless.fnt", kSampleFont);
    for (const std::u16string_view path : {u"absent", u"broken", u"pageless"}) {
        EXPECT_EQ(Acquire(path), LFResultEnum::Failure);
    }
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("absent.fnt"), HasSubstr("broken.fnt"), HasSubstr("first.dds")));
    EXPECT_TRUE(mFont->HasGlyph(u'a'));
}

} // namespace
} // namespace render
