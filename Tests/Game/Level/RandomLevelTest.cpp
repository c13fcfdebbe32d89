/*
 * Plays whole levels with random mouse paths and frame times and checks that each reaches its
 * summary with the board at rest. A turn scribbles one path, sometimes takes away the last
 * possible move, and then changes the pace. The choices come from a generator seeded with the test
 * parameter, so a failing seed repeats the same choices.
 */
#include "Tests/Game/Level/LevelTest.h"

#include <random>

namespace {

/// Scribbles on the board without waiting for anything, at frame times from a millisecond to five seconds.
class RandomLevel : public test::LevelTest, public testing::WithParamInterface<unsigned> {
protected:
    // The count must be above zero, since it is the divisor.
    int Below(int count) { return static_cast<int>(mRandom() % static_cast<unsigned>(count)); }

    void Scribble() {
        Cell cell = {Below(8), Below(8)};
        Press(CenterOf(cell));
        for (int drags = 1 + Below(8); drags > 0 && GetState() != State::Summary; --drags) {
            // Nothing keeps the cell on the board, so a path may run over the edge.
            cell = cell + kDirections[Below(4)];
            MoveMouse(CenterOf(cell));
        }
        Release();
    }

    void ChangePace() {
        constexpr float kFrameSeconds[] = {0.001f, 0.002f, 0.008f, 0.016f, 0.016f, 0.05f, 0.3f};
        // One long frame runs at once, 0.1 s or, in about one turn of 60, 5 s. The pace drawn
        // after it serves the next scribble.
        SetFrameSeconds(Below(60) == 0 ? 5.0f : 0.1f);
        Step();
        SetFrameSeconds(kFrameSeconds[Below(std::size(kFrameSeconds))]);
    }

private:
    std::mt19937 mRandom{GetParam()};
};

TEST_P(RandomLevel, AlwaysReachesItsSummaryWithAWholeBoard) {
    const std::string levels[] = {"moves='25' time='0' chips='4' AA='70' C1='1'",
                                  "moves='0' time='40' chips='4' AA='70'", "moves='12' time='0' chips='4' S1='900000'",
                                  "moves='80' time='0' chips='2' F2='2'"};
    // Eight seeds share four levels, so seeds 1 and 5 both play the second.
    Begin(levels[GetParam() % std::size(levels)], Figures::Straight);
    for (int turn = 0; turn < 5000 && GetState() != State::Outro && GetState() != State::Summary; ++turn) {
        Scribble();
        if (GetState() == State::Playing && !GetBoard().IsExecuting() && Below(40) == 0) {
            LeaveNoMove();
        }
        ChangePace();
    }
    AwaitState(State::Summary, 2.0f);
    SetFrameSeconds(0.05f);
    RunFor(4.0f); // A move or a shuffle during which the time ran out may still be under way.
    EXPECT_TRUE(test::IsAtRest(GetBoard()));
    EXPECT_GT(GetScore(), 0);
    EXPECT_TRUE(GetField().GetTimeLine().IsUsedUp() || GetField().GetQuestPanel().AreAllDone());
}

INSTANTIATE_TEST_SUITE_P(, RandomLevel, testing::Range(0U, 8U));

} // namespace
