/*
 * Plays scripted pointer input on a painted board and checks what the board reports back. A test
 * paints rows of letters, traces a path, releases it, and then steps time by hand or until the
 * move ends. The stage's reports add up over its life, so a later expectation includes what
 * earlier paths left there. Tracing and releasing are separate steps where a test has to change
 * something in between, such as blocking input or pausing. The appearance and shuffle tests drive
 * the same stage without a pointer.
 */
#include "Game/Level/Chips/TavrinChip.h"
#include "Tests/Game/Board/BoardStage.h"

#include <gmock/gmock.h>

namespace {

using test::BoardStage;
using test::Cells;
using test::Rows;
using testing::ElementsAre;

// Copies the path, because the span is just a view of a selection that the next drag or release
// changes.
Cells PathOf(const BoardStage& stage) {
    const std::span<const Cell> cells = stage.board->GetSelection().Cells();
    return {cells.begin(), cells.end()};
}

TEST(Move, TheChipsAppearFromTheTopLeftAndTheLevelIsToldOnce) {
    BoardStage stage(BoardStage::Options{});
    stage.board->StartAppearing();
    stage.Run(0.5f);
    EXPECT_EQ(stage.board->ChipAt({0, 0})->GetAlpha(), 1.0f);
    EXPECT_EQ(stage.board->ChipAt({7, 7})->GetAlpha(), 0.0f);
    // The far corner {7, 7} is 7 + 7 = 14 diagonal steps from the first chip, which gives 14 *
    // 0.07 + 0.2 = 1.18 seconds. The half second already run has to be added to what RunUntil
    // returns.
    EXPECT_NEAR(0.5f + stage.RunUntil([&] { return stage.reports.starts != 0; }), 14 * 0.07f + 0.2f, 0.03f);
    stage.Run(1.0f);
    EXPECT_EQ(stage.reports.starts, 1);
    EXPECT_TRUE(test::IsAtRest(*stage.board));
}

TEST(Move, APathIsCollectedInTimeAndTheChipsAboveFallWithNewOnesOnTop) {
    BoardStage stage({"gyg", //
                      "rrg", //
                      "yry", //
                      "rry"});
    // The chip between these two ends is yellow, so the path goes round it through the middle
    // column and takes five reds, not two.
    stage.Trace({{0, 1}, {0, 3}});
    stage.Release();
    EXPECT_EQ(stage.reports.moves, 1);
    // Collection is staggered: nothing is reported after 0.03 seconds, three chips after 0.13, and
    // all five once the move has finished.
    stage.Step(0.03f);
    EXPECT_EQ(stage.reports.collected, "");
    stage.Step(0.1f);
    EXPECT_EQ(stage.reports.collected, "rrr");
    EXPECT_EQ(stage.reports.checks, 0);

    stage.FinishMove();
    EXPECT_EQ(stage.reports.collected, "rrrrr");
    EXPECT_EQ(stage.reports.checks, 1);
    // The left column loses two chips, so its g and y drop to the bottom under two new b. The
    // middle one loses three and keeps its y, and the right one does not change.
    EXPECT_THAT(stage.Read({3, 4}), ElementsAre("bbg", "bbg", "gby", "yyy"));
    EXPECT_TRUE(stage.board->HasMove());
}

TEST(Move, NewChipsFadeInAsTheyEnterTheTopRow) {
    BoardStage stage({"r", "r", "r"});
    const float top = stage.board->CellCentre({0, 0}).y;
    const float cell = stage.board->GetCellSize().y;
    const layer::Layer& chips = *stage.board->ChipAt({0, 0})->GetParent();
    stage.Trace({{0, 2}, {0, 0}});
    stage.Release();
    int fading = 0;
    stage.RunUntil([&] {
        for (const layer::Layer* chip : chips.GetChildLayers()) {
            // Y grows downwards, so a chip half a cell or more above the top row's centre has to
            // be fully transparent.
            EXPECT_TRUE(chip->GetY() > top - cell / 2 || chip->GetAlpha() == 0.0f);
            fading += chip->GetY() < top && chip->GetAlpha() > 0.0f ? 1 : 0;
        }
        return !stage.board->IsExecuting();
    });
    // The count is of chips per frame. Three cells were emptied, so a count above three means that
    // at least one new chip was seen part of the way in during more than one frame.
    EXPECT_GT(fading, 3);
    EXPECT_EQ(chips.GetChildLayers().size(), 64U) << "the collected chips are deleted";
}

TEST(Move, OnlyAPathOfThreeCountsWhereverItIsReleased) {
    BoardStage stage({"rrrr"});
    stage.Play({{0, 0}, {1, 0}});
    // The press lands outside the board and starts nothing, so dragging over four reds afterwards
    // has no path to extend.
    stage.Play({{-1, 0}, {0, 0}, {3, 0}});
    EXPECT_EQ(stage.reports.moves, 0);
    // The pointer leaves the board after the third chip. The path stays as it was, and letting go
    // far outside still plays it.
    stage.Play({{0, 0}, {2, 0}, {3, -1}, {3, -3}});
    EXPECT_EQ(stage.reports.collected, "rrr");
}

TEST(Move, APressHeldThroughAMoveStartsItsPathWhenTheMoveEnds) {
    for (const bool held : {true, false}) {
        BoardStage stage({"rrr.rrrr"}, {.figures = {FigureKind::Straight}});
        stage.Trace({{0, 0}, {2, 0}});
        stage.Release();
        // This press comes while the first move is still running, so the path stays empty for now.
        // Held until the move ends, it becomes a path of four from {7, 0} to {4, 0}; released
        // earlier, it is forgotten.
        stage.Trace({{7, 0}, {4, 0}});
        EXPECT_EQ(PathOf(stage), Cells());
        if (!held) {
            stage.Release();
        }
        stage.FinishMove();
        EXPECT_EQ(PathOf(stage).size(), held ? 4U : 0U);
        stage.Release();
        stage.FinishMove();
        EXPECT_EQ(stage.reports.figures.size(), held ? 1U : 0U);
    }
}

TEST(Move, ADragExtendsNoPathThatWasNeverStartedOrHasBeenEnded) {
    BoardStage stage({"rBrr", "bbbb"});
    // Unblocking the input does not revive a press made while it was blocked.
    stage.board->SetInputBlocked(true);
    stage.Press({0, 0});
    stage.board->SetInputBlocked(false);
    stage.DragTo({3, 0});
    EXPECT_EQ(PathOf(stage), Cells());
    stage.Release();

    stage.Trace({{0, 0}, {2, 0}});
    EXPECT_TRUE(stage.board->ChipAt({1, 1})->IsTargeted());
    stage.board->CancelSelection();
    stage.DragTo({3, 0});
    stage.Release();
    EXPECT_EQ(stage.reports.moves, 0);
    EXPECT_TRUE(test::IsAtRest(*stage.board));
}

TEST(Move, APathReleasedWhileInputIsBlockedMakesWayForTheNext) {
    // Four reds in a line would make a figure, so anything left over from the abandoned path would
    // show in the shape manager at the end.
    BoardStage stage({"rrrr", "bbby"}, {.figures = {FigureKind::Straight}});
    stage.Trace({{0, 0}, {3, 0}});
    stage.board->SetInputBlocked(true);
    stage.Release();
    stage.board->SetInputBlocked(false);
    stage.Play({{0, 1}, {2, 1}});
    EXPECT_EQ(stage.reports.collected, "bbb");
    EXPECT_THAT(stage.board->GetShapeManager().GetChildLayers(), testing::IsEmpty());
}

TEST(Move, ALockedBoardTakesNoPathAndAPausedOneStandsStill) {
    BoardStage stage({"rrr"});
    ASSERT_EQ(stage.board->SetLocked(true), LFResultEnum::Ok);
    stage.Play({{0, 0}, {2, 0}});
    EXPECT_EQ(stage.reports.moves, 0);

    ASSERT_EQ(stage.board->SetLocked(false), LFResultEnum::Ok);
    stage.Trace({{0, 0}, {2, 0}});
    stage.Release();
    stage.paused = true;
    stage.Run(1.0f);
    EXPECT_EQ(stage.reports.collected, "");
    stage.paused = false;
    stage.FinishMove();
    EXPECT_EQ(stage.reports.collected, "rrr");
}

TEST(Shuffle, DealsTheSameColoursOutAgainAroundTheBonusChips) {
    BoardStage stage({"rb.H"});
    // Sorting the letters of all 64 cells removes their positions, so two readings are equal
    // exactly when the same chips are on the board.
    const auto sortedLetters = [&] {
        std::string letters;
        for (const std::string& row : stage.Read({8, 8})) {
            letters += row;
        }
        std::ranges::sort(letters);
        return letters;
    };
    const std::string before = sortedLetters();
    const std::size_t groupsBefore = stage.board->GetGroups().All().size();

    stage.board->StartShuffle();
    const float seconds = stage.RunUntil([&] {
        EXPECT_EQ(stage.board->ChipAt({3, 0})->GetAlpha(), 1.0f);
        return stage.reports.shuffles != 0;
    });
    EXPECT_NEAR(seconds, 3.0f, 0.2f);
    EXPECT_EQ(sortedLetters(), before);
    EXPECT_EQ(stage.board->FindBonusCells(), (Cells{{3, 0}}));
    // The letters are unchanged, so a lower number of groups means that the shuffle has brought
    // matching chips together.
    EXPECT_LT(stage.board->GetGroups().All().size(), groupsBefore);
    EXPECT_TRUE(test::IsAtRest(*stage.board));
}

} // namespace
