#pragma once

#include "Tests/Support/Picture.h"

#include <vector>

namespace bench {

/// A busy frame of a match-3 game, apart from any renderer: a 1366 by 768 backdrop, 64 chips of 72 pixels from four
/// textures, and 1500 additive sparks of 24 pixels.
struct SpriteScene {
    static constexpr int kWidth = 1366;
    static constexpr int kHeight = 768;

    struct Sprite {
        std::size_t picture = 0;
        float x = 0.0f;
        float y = 0.0f;
        bool additive = false;
    };

    SpriteScene();

    std::vector<test::Picture> pictures;
    /// In drawing order.
    std::vector<Sprite> sprites;
};

} // namespace bench
