/*
 * Checks on a full level that the game allocates memory only when it starts effects. The first
 * test covers an idle board and also limits its draws; the second fires chains of bonuses and
 * examines each frame by itself.
 */
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/FullLevel.h"

#include <gmock/gmock.h>

namespace {

TEST(LevelAllocation, AnIdleLevelTakesFewDrawsAndAllocatesOnlyToStartEffects) {
    constexpr int kFrames = 1200;
    test::GameDriver game;
    test::InstallFullLevel(game);
    TavrinBoard& board = game.StartInLevel(test::kFullLevelIndex).GetBoard();
    game.RunFor(5.0f);
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step();
        ASSERT_LE(game.GetDevice().LastFrame().draws.size(), 40U) << "frame " << frame;
    }

    // A locked board starts no shines; the landscape, the clock and the looping effects go on.
    ASSERT_TRUE(Succeeded(board.SetLocked(true)));
    // Lets effects that started before the lock run out, so that the count covers only steady
    // frames.
    game.RunFor(5.0f);
    const std::size_t before = test::AllocationCount();
    game.Step(kFrames);
    EXPECT_EQ(test::AllocationCount(), before);
}

TEST(LevelAllocation, AChainOfBonusesAllocatesOnlyInFramesThatStartAnEffect) {
    constexpr int kChains = 4;
    constexpr int kFramesAfterEachChain = 30;
    test::GameDriver game;
    test::InstallFullLevel(game);
    TavrinBoard& board = game.StartInLevel(test::kFullLevelIndex).GetBoard();
    int frame = 0;
    int allocatingFrames = 0;
    std::vector<std::pair<int, std::size_t>> allocationsWithoutEffect; // By frame.
    const auto step = [&] {
        // Taken before the step, so that a frame counts as starting an effect only if the counts
        // differ afterwards.
        const test::EffectCounts effects = test::EffectCounts::Of(board);
        const std::size_t before = test::AllocationCount();
        game.Step();
        if (const std::size_t allocations = test::AllocationCount() - before; allocations != 0) {
            ++allocatingFrames;
            if (test::EffectCounts::Of(board) == effects) {
                allocationsWithoutEffect.emplace_back(frame, allocations);
            }
        }
        ++frame;
    };

    // From the first chain on, so that what grows only once shows too.
    for (int chain = 0; chain < kChains; ++chain) {
        game.AwaitState(GameFieldState::Playing);
        test::FireBonusChain(board);
        while (board.IsExecuting()) {
            step();
        }
        // Effects outlast the chain itself, so the frames after it are checked too.
        for (int after = 0; after < kFramesAfterEachChain; ++after) {
            step();
        }
    }
    EXPECT_THAT(allocationsWithoutEffect, testing::IsEmpty());
    // Guards against a test that passes because nothing was counted: four chains must give at
    // least five allocating frames.
    EXPECT_GT(allocatingFrames, kChains) << "the effects of a chain allocate, and so should show";
}

} // namespace
