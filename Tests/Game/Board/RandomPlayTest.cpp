/*
 * Plays long random games to find moves that hang or leave the board in disorder. Play repaints
 * the board at times, scribbles a path, releases it and lets Finish step uneven frames until the
 * board is idle. After that it checks that the board is at rest and that checks and moves agree.
 * The choices made here come from one seeded generator, so the order of the draws is part of what
 * a seed reproduces.
 */
#include "Core/Base/Math/Random.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Tests/Game/Board/BoardStage.h"

#include <random>

namespace {

using test::BoardStage;

/// Scribbles on a board that is rich in bonuses, at frame times from a millisecond to five seconds.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : mRandom(seed), mStage({}, ChooseOptions()) {
        // The shift puts the starting points of neighbouring seeds 1,048,576 apart: seed 1 starts
        // at 1048576 and seed 2 at 2097152.
        math::RandomCounter() = seed << 20U;
    }

    void Play(int moves) {
        // A scribble too short to be a move leaves the counter alone, so the loop runs more often
        // than `moves` when that happens.
        while (mStage.reports.moves < moves) {
            if (!mStage.board->HasMove() || Below(15) == 0) {
                Deal();
            }
            Scribble();
            mStage.Release();
            ASSERT_TRUE(Finish()) << "move " << mStage.reports.moves << " never ends";
            ASSERT_TRUE(test::IsAtRest(*mStage.board)) << "after move " << mStage.reports.moves;
            ASSERT_EQ(mStage.reports.checks, mStage.reports.moves);
        }
        mStage.Step(1.0f);
        EXPECT_EQ(mStage.board->ChipAt({0, 0})->GetParent()->GetChildLayers().size(), 64U);
    }

private:
    // Gives 0 to count - 1; count must be above zero, since it is the divisor.
    int Below(int count) { return static_cast<int>(mRandom() % static_cast<unsigned>(count)); }

    BoardStage::Options ChooseOptions() {
        using enum FigureKind;
        BoardStage::Options options = {{ChipColor::Red, ChipColor::Blue, ChipColor::Green, ChipColor::Yellow},
                                       {Bent, Straight, Zigzag, Square}};
        options.newChips.resize(1U + Below(4));
        options.powers = {Below(25), Below(25), {Below(9), 1 + Below(9), 1 + Below(20)}, {Below(9), 1 + Below(9), 1}};
        return options;
    }

    void Deal() {
        const int colours = 1 + Below(4);
        // The share is 0 to 29 percent for a whole deal, so some boards have no bonus chips at
        // all.
        const int bonusPercent = Below(30);
        test::Rows rows = test::BlankRows(mStage.board->Cells());
        for (const Cell cell : mStage.board->Cells()) {
            test::LetterAt(rows, cell) =
                Below(100) < bonusPercent ? test::kBonusLetters[Below(4)] : test::kColorLetters[Below(colours)];
        }
        test::Paint(*mStage.board, rows);
    }

    void Scribble() {

        mStage.Press({Below(8), Below(8)});
        for (int drags = 2 + Below(40); drags > 0; --drags) {
            // The path is fetched again for each drag, because the one before may have lengthened
            // or cut it. Press must have started a path, as back() needs at least one cell.
            const std::span<const Cell> path = mStage.board->GetSelection().Cells();
            const Cell step = path.back() + kDirections[Below(4)];
            if (Below(8) == 0) {
                // The jump goes to -2 to 9 on both axes, up to two cells outside the board. Single
                // steps skip cells already on the path, so cutting back is left to these jumps.
                mStage.DragTo({Below(12) - 2, Below(12) - 2});
            } else if (std::ranges::count(path, step) == 0) {
                mStage.DragTo(step);
            }
        }
    }

    /// Each move has its own shortest and longest frame, so that there are steady and jerky ones at every speed.
    bool Finish() {
        // Spreads the values evenly by ratio, not by difference: between 0.001 and 5 the middle
        // draw of 500 gives about 0.07 seconds. It also works when `low` is the greater of the
        // two.
        const auto between = [this](float low, float high) {
            return low * std::pow(high / low, static_cast<float>(Below(1001)) / 1000);
        };
        const float first = between(0.001f, 5.0f);
        const float second = between(0.001f, 5.0f);
        // The frame limit turns a move that never ends into a failed assertion instead of a
        // hanging test.
        for (int frames = 0; frames < 100'000 && mStage.board->IsExecuting(); ++frames) {
            mStage.Step(between(first, second));
            if (Below(200) == 0) {
                mStage.Draw();
            }
        }
        return !mStage.board->IsExecuting();
    }

    // Has to be declared before mStage, whose initializer calls ChooseOptions and draws from it.
    std::mt19937 mRandom;
    BoardStage mStage;
};

using RandomPlay = testing::TestWithParam<std::uint32_t>;

TEST_P(RandomPlay, EveryMoveEndsWithOneChipAtTheCentreOfEachCell) {
    RandomPlayer(GetParam()).Play(400);
}

// The range excludes its end, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1U, 11U));

} // namespace
