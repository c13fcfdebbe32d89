#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/FullLevel.h"

#include <gtest/gtest.h>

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
    game.RunFor(5.0f);
    const std::size_t before = test::AllocationCount();
    game.Step(kFrames);
    EXPECT_EQ(test::AllocationCount(), before);
}

} // namespace
