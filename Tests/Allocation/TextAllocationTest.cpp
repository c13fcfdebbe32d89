#include "Core/Render/Fonts/BMFont.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Core/Render/SampleFiles.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/TestRenderer.h"

namespace render {
namespace {

TEST(TextAllocation, ASteadyFrameOfWrappedTextOnSeveralPagesAllocatesNothing) {
    const test::ContentFolder content;
    const test::TestRenderer renderer;
    WriteSampleFont(content);
    resource::ResourceHandle<BMFont> font;
    ASSERT_EQ(BMFont::Acquire(renderer.GetRender(), u"fonts/sample", 0.0f, font), LFResultEnum::Ok);
    std::u16string text;
    for (int line = 0; line < 500; ++line) {
        text += u"aa ab\n";
    }
    const test::TestRenderer::Drawing scene = [&](Graphics& graphics) {
        graphics.SetFont(font.Get());
        auto draw = graphics.DrawText(text);
        draw.settings.wrapWidth = 20.0f;
    };

    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        ASSERT_EQ(renderer.Record(scene).PrimitiveCount(), 4000U);
    }
    const std::size_t warm = test::AllocationCount();
    ASSERT_EQ(renderer.DrawFrame(scene), LFResultEnum::Ok);
    EXPECT_EQ(test::AllocationCount(), warm);
}

} // namespace
} // namespace render
