/*
 * Compares a gauge's drawing, pixel by pixel in layout, with a picture pasted where the filled
 * part should be.
 */
#include "Game/Level/Layers/ProgressLayer.h"
#include "Tests/Support/TestRenderer.h"

namespace {

TEST(ProgressLayer, FillsFromTheBottomAtTwiceItsPosition) {
    test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {32, 32});
    const test::Picture picture = test::Picture::Noise(8, 10);
    ProgressLayer gauge;
    gauge.SetImage(std::make_unique<render::Image>(renderer.MakeImage(picture)));
    gauge.SetPosition({2, 3});
    const auto shoot = [&] {
        return renderer.Shoot([&](render::Graphics& graphics) { IgnoreResult(gauge.Draw(graphics)); });
    };
    EXPECT_TRUE(LooksLike(shoot(), test::Picture(32, 32).Paste(picture, 4, 6)));

    gauge.SetMax(10);
    EXPECT_TRUE(LooksLike(shoot(), test::Picture(32, 32)));
    // SetValue returns what did not fit: 15 of 10 leaves 5.
    EXPECT_EQ(gauge.SetValue(15), 5U);
    EXPECT_TRUE(gauge.IsFull());
    EXPECT_EQ(gauge.SetValue(4), 0U);
    // Four tenths of ten rows are the lowest four, from row 6 on. They land at 2 * 3 + 6 = 12.
    EXPECT_TRUE(LooksLike(shoot(), test::Picture(32, 32).Paste(picture.Crop(0, 6, 8, 4), 4, 12)));
}

} // namespace
