// One frame of the sprite scene through render::Graphics against the same frame through SDL's renderer.

#include "Benchmarks/SdlYardstick.h"
#include "Tests/Support/TestRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using bench::SpriteScene;

// The count is fixed, so that both sides' medians rest on the same number of frames in every run.
constexpr int kFrames = 400;
/// Of 255; the two sides may round their blending differently.
constexpr int kChannelTolerance = 2;

void SpriteFrame(benchmark::State& state) {
    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {SpriteScene::kWidth, SpriteScene::kHeight});
    const bench::SdlYardstick yardstick;
    // Images are added in the order of the scene's pictures, so sprite.picture is the right index
    // for both.
    std::vector<render::Image> images;
    for (const test::Picture& picture : yardstick.GetScene().pictures) {
        images.push_back(renderer.MakeImage(picture));
    }
    // Sprites keep the order of the scene, since later ones blend over earlier ones. The same
    // function serves the check and the measuring.
    const test::TestRenderer::Drawing drawScene = [&](render::Graphics& graphics) {
        for (const SpriteScene::Sprite& sprite : yardstick.GetScene().sprites) {
            graphics.SetBlendMode(sprite.additive ? render::BlendMode::Additive : render::BlendMode::AlphaBlend);
            graphics.DrawImage(images[sprite.picture]).Translate2D(sprite.x, sprite.y);
        }
    };

    // Both sides draw the scene once and must agree before anything is timed; otherwise the ratio
    // would compare different work. ReadWindowPixels takes no window, so the yardstick's frame has
    // to come directly before it.
    const test::Picture ours = renderer.Shoot(drawScene);
    yardstick.DrawFrame();
    if (const auto same = test::LooksLike(ours, test::ReadWindowPixels(), kChannelTolerance); !same) {
        state.SkipWithError(same.message());
        return;
    }
    yardstick.Compare(state, [&] {
        // An error in the warm-up leaves the loop of Compare with no iterations, and Compare then
        // reports no counters.
        if (Failed(renderer.DrawFrame(drawScene))) {
            state.SkipWithError("a frame failed");
        }
    });
}

BENCHMARK(SpriteFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
