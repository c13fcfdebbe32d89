// Frames of the real game in a level: during a chain of bonuses against the sprite scene on SDL's renderer, and at
// rest.

#include "Benchmarks/Measuring.h"
#include "Benchmarks/SdlYardstick.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/FullLevel.h"

#include <benchmark/benchmark.h>

namespace {

using test::DeviceKind;

// Enough frames to span several chains or a long rest; the counters of BonusChainFrame also
// include the warm-up of the yardstick.
constexpr int kFrames = 600;

/// The frames that allocate, and those of them that start no effect, which should be none.
class AllocatingFrames {
public:
    void Step(test::GameDriver& game, const TavrinBoard& board) {
        // The effects are counted before the first reading of the allocation counter and again
        // only after the second, so whatever that counting allocates is not charged to the frame.
        const test::EffectCounts effects = test::EffectCounts::Of(board);
        const std::size_t before = test::AllocationCount();
        game.Step();
        if (test::AllocationCount() != before) {
            ++mAllocating;
            // Equal counts on both sides of the step mean that no effect explains the allocation.
            mWithoutEffect += test::EffectCounts::Of(board) == effects ? 1 : 0;
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["allocating_frames"] = mAllocating;
        state.counters["allocating_without_effect"] = mWithoutEffect;
    }

private:
    int mAllocating = 0;
    int mWithoutEffect = 0;
};

// Compare calls keepChainGoing before each of our frames, outside the timing and the allocation
// count. Since its warm-up also goes through allocating.Step, the counters cover 610 frames: 10 of
// warm-up and 600 measured.
void BonusChainFrame(benchmark::State& state, DeviceKind device) {
    test::GameDriver game({.device = device});
    test::InstallFullLevel(game);
    TavrinBoard& board = game.StartInLevel(test::kFullLevelIndex).GetBoard();
    const bench::SdlYardstick yardstick;
    const auto keepChainGoing = [&] {
        // A chain lasts for many frames, so a new one is fired only once the board has finished
        // the last and the field is back in play.
        if (!board.IsExecuting()) {
            game.AwaitState(GameFieldState::Playing);
            test::FireBonusChain(board);
        }
    };
    AllocatingFrames allocating;
    yardstick.Compare(
        state, [&] { allocating.Step(game, board); }, keepChainGoing);
    allocating.Report(state);
}

void IdleFrame(benchmark::State& state) {
    constexpr float kWarmUpSeconds = 30.0f;
    test::GameDriver game;
    test::InstallFullLevel(game);
    const TavrinBoard& board = game.StartInLevel(test::kFullLevelIndex).GetBoard();
    // What the start of the level draws and allocates is over before the counting begins.
    game.RunFor(kWarmUpSeconds);
    std::size_t mostDraws = 0;
    AllocatingFrames allocating;
    for ([[maybe_unused]] auto iteration : state) {
        allocating.Step(game, board);
        mostDraws = std::max(mostDraws, game.GetDevice().LastFrame().draws.size());
    }
    state.counters["most_draws"] = static_cast<double>(mostDraws);
    allocating.Report(state);
}

// Manual time is needed because Compare draws a frame of SDL's in the same iteration and reports
// the time of ours alone.
BENCHMARK_CAPTURE(BonusChainFrame, OpenGL, DeviceKind::OpenGL)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BonusChainFrame, Recording, DeviceKind::Recording)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Without manual time the library's clock runs over the whole loop body, the counting included.
BENCHMARK(IdleFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
