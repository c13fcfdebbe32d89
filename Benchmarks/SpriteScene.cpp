/*
 * Builds the scene from a fixed random seed, so that every renderer and every run gets the same
 * frame. Pictures are added first and sprites refer to them by index. The sprites go in as
 * backdrop, chips and sparks, and that order is the drawing order, so sparks end up on top.
 */
#include "Benchmarks/SpriteScene.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {
namespace {

constexpr int kBoardSide = 8;
constexpr int kChipPixels = 72;
constexpr int kChipKinds = 4;
constexpr int kSparkPixels = 24;
constexpr int kSparkCount = 1500;

/// Noise that fades out toward the rim of a disc.
test::Picture Disc(int side, std::uint32_t seed) {
    test::Picture picture = test::Picture::Noise(side, side, seed);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // 1 at the centre, 0 at the rim and negative in the corners, measured from the middle
            // of each pixel.
            const double depth = 1.0 - std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
            // Opaque up to three quarters of the radius, then falling to 0 at the rim: a depth of
            // 0.125 gives 127. The clamp keeps the corners at 0.
            const auto alpha = static_cast<std::uint32_t>(255 * std::clamp(4 * depth, 0.0, 1.0));
            picture.At(x, y) = alpha << 24 | (picture.At(x, y) & 0xFFFFFF);
        }
    }
    return picture;
}

} // namespace

SpriteScene::SpriteScene() {
    // The raw numbers are used with a remainder, since the distributions of the standard library
    // may differ between implementations.
    std::mt19937 random(1);
    pictures.push_back(test::Picture::Noise(kWidth, kHeight));
    // The default sprite is picture 0 at the top left corner without additive blending, which is
    // the backdrop.
    sprites.emplace_back();

    const std::size_t firstChip = pictures.size();
    for (int kind = 0; kind < kChipKinds; ++kind) {
        pictures.push_back(Disc(kChipPixels, kind));
    }
    // Centres the board of 576 pixels: its left edge is at 395 and its top at 96.
    constexpr int kLeft = (kWidth - kBoardSide * kChipPixels) / 2;
    constexpr int kTop = (kHeight - kBoardSide * kChipPixels) / 2;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            sprites.push_back({firstChip + random() % kChipKinds, static_cast<float>(kLeft + column * kChipPixels),
                               static_cast<float>(kTop + row * kChipPixels)});
        }
    }

    // The chips use seeds 0 to 3, so seed 4 gives the spark noise of its own.
    pictures.push_back(Disc(kSparkPixels, kChipKinds));
    // Sparks fly, so unlike the chips they lie between the pixels.
    const auto anywhere = [&random](int length) {
        // For the width this gives 0 to 1341, plus 0 to 3 quarters, plus an eighth. It never falls
        // on a whole pixel, and the largest, 1341.875, still keeps all 24 pixels of the spark
        // inside 1366.
        return static_cast<float>(random() % (length - kSparkPixels)) + static_cast<float>(random() % 4) / 4 + 0.125f;
    };
    for (int spark = 0; spark < kSparkCount; ++spark) {
        sprites.push_back(
            {.picture = pictures.size() - 1, .x = anywhere(kWidth), .y = anywhere(kHeight), .additive = true});
    }
}

} // namespace bench
