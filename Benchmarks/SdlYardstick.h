#pragma once

// The yardstick of every benchmark that draws: the sprite scene through SDL's own batching OpenGL renderer, in an
// off-screen window of its own.

#include "Benchmarks/SpriteScene.h"

#include <functional>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace benchmark {
class State;
}

namespace bench {

class SdlYardstick {
public:
    /// Ends the program when SDL cannot draw.
    SdlYardstick();
    ~SdlYardstick();
    SdlYardstick(const SdlYardstick&) = delete;
    SdlYardstick& operator=(const SdlYardstick&) = delete;

    const SpriteScene& GetScene() const { return mScene; }
    void DrawFrame() const;

    /// Runs the benchmark's loop with one of our frames and one of SDL's in turn, so that both meet the same load, and
    /// waits for the pixels of each. Reports the medians as `ours_ms` and `sdl_ms`, their `ratio_to_sdl`, and the same
    /// ratio for processor time. `prepare` runs before each of our frames and is not timed.
    void Compare(
        benchmark::State& state, const std::function<void()>& drawOurFrame,
        const std::function<void()>& prepare = [] {}) const;

private:
    SpriteScene mScene;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::vector<SDL_Texture*> mTextures;
};

} // namespace bench
