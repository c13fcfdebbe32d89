// From starting the game's program to its first picture on an X server's screen, against the same for the bare window.

#include "Benchmarks/Measuring.h"
#include "Benchmarks/SpriteScene.h"
#include "Tests/Support/XSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using bench::SpriteScene;

constexpr int kStarts = 9;

/// Looks at one row, which misses the pointer in the middle of the screen, and asks for more than a window's border.
bool ShowsPicture(const test::XSession& desktop) {
    constexpr int kRow = SpriteScene::kHeight * 9 / 20;
    constexpr int kFewestLitPixels = 32;
    constexpr std::uint32_t kBlack = 0xFF000000;
    const test::Picture screen = desktop.Screenshot();
    const auto row = screen.pixels.begin() + std::ptrdiff_t{kRow} * screen.width;
    return screen.width - std::count(row, row + screen.width, kBlack) >= kFewestLitPixels;
}

std::optional<double> MillisecondsToPicture(const test::XSession& desktop, const char* path) {
    if (!test::Eventually([&] { return !ShowsPicture(desktop); })) {
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto program = desktop.Launch({path});
    if (!test::Eventually([&] { return ShowsPicture(desktop); })) {
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void StartToFirstPicture(benchmark::State& state) {
    const test::XSession desktop({SpriteScene::kWidth, SpriteScene::kHeight});
    std::vector<double> game;
    std::vector<double> bare;
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<double> gameTime = MillisecondsToPicture(desktop, GAME_PATH);
        const std::optional<double> bareTime = MillisecondsToPicture(desktop, BARE_WINDOW_PATH);
        if (!gameTime || !bareTime) {
            state.SkipWithError("a program shows no picture");
            return;
        }
        game.push_back(*gameTime);
        bare.push_back(*bareTime);
        state.SetIterationTime(*gameTime / 1000.0);
    }
    state.counters["ours_ms"] = bench::Median(game);
    state.counters["bare_ms"] = bench::Median(bare);
    state.counters["ratio_to_bare"] = bench::Median(game) / bench::Median(bare);
}

BENCHMARK(StartToFirstPicture)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
