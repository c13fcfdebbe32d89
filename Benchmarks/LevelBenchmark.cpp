// Frames of the real game in a level: during a chain of bonuses against the sprite scene on SDL's renderer, and at
// rest.

#include "Benchmarks/Measuring.h"
#include "Benchmarks/SdlYardstick.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/FullLevel.h"

#include <benchmark/benchmark.h>

namespace {

using test::DeviceKind;

constexpr int kFrames = 600;

void BonusChainFrame(benchmark::State& state, DeviceKind device) {
    test::GameDriver game({.device = device});
    test::InstallFullLevel(game);
    TavrinBoard& board = game.StartInLevel(test::kFullLevelIndex).GetBoard();
    const bench::SdlYardstick yardstick;
    const auto keepChainGoing = [&] {
        if (!board.IsExecuting()) {
            game.AwaitState(GameFieldState::Playing);
            test::FireBonusChain(board);
        }
    };
    yardstick.Compare(
        state, [&] { game.Step(); }, keepChainGoing);
}

void IdleFrame(benchmark::State& state) {
    constexpr float kWarmUpSeconds = 30.0f;
    test::GameDriver game;
    test::InstallFullLevel(game);
    game.StartInLevel(test::kFullLevelIndex);
    game.RunFor(kWarmUpSeconds);
    std::size_t mostDraws = 0;
    int allocatingFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = test::AllocationCount();
        game.Step();
        allocatingFrames += test::AllocationCount() != before ? 1 : 0;
        mostDraws = std::max(mostDraws, game.GetDevice().LastFrame().draws.size());
    }
    state.counters["most_draws"] = static_cast<double>(mostDraws);
    state.counters["allocating_frames"] = allocatingFrames;
}

BENCHMARK_CAPTURE(BonusChainFrame, OpenGL, DeviceKind::OpenGL)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BonusChainFrame, Recording, DeviceKind::Recording)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
