/*
 * Draws the sprite scene through SDL's renderer and times it in turn with a caller's frame. The
 * constructor makes one texture for each picture at the same index, so a sprite's picture number
 * finds both. Compare first alternates the two frames for a warm-up whose figures are dropped,
 * then does the same in the benchmark's loop and reports medians and ratios.
 */
#include "Benchmarks/SdlYardstick.h"

#include "Benchmarks/Measuring.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace bench {
namespace {

/// Enough for the driver to compile its shaders and for the caches to grow.
constexpr int kWarmUpFrames = 10;

// Prints SDL's latest error, so it has to follow directly on the SDL call that it checks.
void Require(bool succeeded) {
    if (!succeeded) {
        std::fprintf(stderr, "SDL cannot draw the yardstick: %s\n", SDL_GetError());
        std::abort();
    }
}

} // namespace

SdlYardstick::SdlYardstick() {
    // SDL reads the video driver when video starts, and the hints when the renderer or a texture
    // is created, so all of them must be set before those calls.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // Attributes that other code has set for its own OpenGL window would otherwise carry over to
    // this one.
    SDL_GL_ResetAttributes();
    mWindow = SDL_CreateWindow("Yardstick", 0, 0, SpriteScene::kWidth, SpriteScene::kHeight, SDL_WINDOW_OPENGL);
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    // Covers the window too, since SDL makes no renderer for a null window.
    Require(mRenderer != nullptr);

    for (const test::Picture& picture : mScene.pictures) {
        SDL_Texture* const texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                       picture.width, picture.height);
        // Bytes from one row to the next: 1366 pixels give 5464. The check below also catches a
        // texture that could not be created, as updating null fails.
        const int pitch = picture.width * static_cast<int>(sizeof(std::uint32_t));
        Require(SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), pitch) == 0);
        mTextures.push_back(texture);
    }
    for (const SpriteScene::Sprite& sprite : mScene.sprites) {
        // SDL keeps the blend mode with the texture, so it is set once here and not for each draw.
        // All sprites of one picture must therefore agree on additive; if they differed, the last
        // would decide for all.
        SDL_SetTextureBlendMode(mTextures[sprite.picture], sprite.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
}

SdlYardstick::~SdlYardstick() {
    SDL_DestroyRenderer(mRenderer); // With its textures.
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlYardstick::DrawFrame() const {
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer);
    for (const SpriteScene::Sprite& sprite : mScene.sprites) {
        const test::Picture& picture = mScene.pictures[sprite.picture];
        // The place is in floats, which keeps the fractions of a pixel that the sparks have.
        const SDL_FRect place{sprite.x, sprite.y, static_cast<float>(picture.width),
                              static_cast<float>(picture.height)};
        SDL_RenderCopyF(mRenderer, mTextures[sprite.picture], nullptr, &place);
    }
    SDL_RenderPresent(mRenderer);
}

void SdlYardstick::Compare(benchmark::State& state, const std::function<void()>& drawOurFrame,
                           const std::function<void()>& prepare) const {
    // Made once before the loops, and a std::function like the caller's, so that both sides are
    // called in the same way.
    const std::function<void()> drawSdlFrame = [this] { DrawFrame(); };
    Timings warmUp;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        prepare();
        warmUp.Measure(drawOurFrame);
        warmUp.Measure(drawSdlFrame);
    }
    Timings ours;
    Timings sdl;
    for ([[maybe_unused]] auto iteration : state) {
        prepare();
        ours.Measure(drawOurFrame);
        sdl.Measure(drawSdlFrame);
        // Only our frame counts as the iteration's time; SDL's shows up in the counters.
        state.SetIterationTime(ours.elapsed.back() / 1000.0);
    }
    // An error reported during the warm-up makes the loop end before its first iteration, and
    // Median needs at least one value.
    if (ours.elapsed.empty()) {
        return;
    }
    state.counters["ours_ms"] = Median(ours.elapsed);
    state.counters["sdl_ms"] = Median(sdl.elapsed);
    // Divides the medians, not the single pairs: 3 ms against 2 ms gives 1.5, and below 1 our
    // frame is the faster.
    state.counters["ratio_to_sdl"] = Median(ours.elapsed) / Median(sdl.elapsed);
    state.counters["processor_ratio_to_sdl"] = Median(ours.processor) / Median(sdl.processor);
}

} // namespace bench
