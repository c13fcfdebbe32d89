/*
 * Draws the same busy scene over and over on each renderer backend and checks that, once warm, a
 * frame makes no allocation. Three frames run first so that storage which grows with the scene can
 * reach its size. The counter is read right before and after one more frame, and the two readings
 * must agree.
 */
#include "Core/Render/RenderTargetImage.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/TestRenderer.h"

namespace render {
namespace {

TEST(RenderAllocation, ASteadyFrameAllocatesNothingOnEitherDevice) {
    constexpr int kMorePicturesThanTheMainCacheHolds = 2500;
    constexpr int kWarmUpFrames = 3;
    for (const auto backend : {test::TestRenderer::Backend::Recording, test::TestRenderer::Backend::OpenGL}) {
        const test::TestRenderer renderer(backend, {64, 64});
        const Image images[] = {renderer.MakeImage({4, 4}), renderer.MakeImage({2, 2})};
        std::unique_ptr<RenderTargetImage> target;
        ASSERT_EQ(renderer.GetRender().CreateRenderTargetImage(32, 32, target, Render::TargetProjection::Own),
                  LFResultEnum::Ok);
        const test::TestRenderer::Drawing scene = [&](Graphics& screen) {
            Graphics graphics(*target);
            for (int i = 0; i < kMorePicturesThanTheMainCacheHolds; ++i) {
                // The mode and the picture change on the way, so that a frame holds several runs
                // of draws: Tint comes up 5 times in 2500, and the picture changes every 100, as
                // 99 / 100 % 2 is 0 and 100 / 100 % 2 is 1.
                graphics.SetShaderMode(i % 500 == 0 ? ShaderMode::Tint : ShaderMode::Multiply);
                graphics.DrawImage(images[i / 100 % 2]).Transform2D().Rotate(0.5f).Translate(8, 8);
            }
            screen.DrawImage(*target);
            screen.FillRect(0, 0, 4, 4);
        };

        const std::size_t atStart = test::AllocationCount();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            ASSERT_EQ(renderer.DrawFrame(scene), LFResultEnum::Ok);
        }
        const std::size_t warm = test::AllocationCount();
        ASSERT_GT(warm, atStart) << "the counter does not count";
        ASSERT_EQ(renderer.DrawFrame(scene), LFResultEnum::Ok);
        EXPECT_EQ(test::AllocationCount(), warm);
    }
}

} // namespace
} // namespace render
