/*
 * Plays moves with bonuses and figures on a whole board and checks what is collected, what is left
 * and when. A test paints letters, drags a path or fires a cell, runs until the board is at rest,
 * and reads the reports. The powers and figures in the options are chosen so that the outcome is
 * fixed, or chance is limited to a known number of chips. The last test runs the meteors and the
 * final firing by hand.
 */
#include "Game/Level/Bonuses/EndBonusFiring.h"
#include "Game/Level/Bonuses/MoviesToBonuses.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Tests/Game/Board/BoardStage.h"

#include <gmock/gmock.h>

namespace {

using test::BoardStage;
using test::Cells;
using test::Rows;

// The subset check needs both ranges sorted. Capitals come before small letters, so the expected
// strings put bonuses first.
std::string Sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

/// Puts figures on the panel as earlier moves would have.
void FillPanel(BoardStage& stage, FigureKind kind, int count) {
    for (int filled = 0; filled < count; ++filled) {
        stage.panel->Fill(kind);
    }
}

TEST(Bonus, EachKindCollectsItsAreasAndSetsOffTheBonusesInThem) {
    struct Case {
        Rows rows;
        std::string certain;
        std::size_t mostByChance;
    };
    // The path runs along the second row from its left end to the bonus.
    const Case cases[] = {
        {{"..b..", "rrBb.", "..b.."}, "Bbbbrr", 0},
        {{"..b..", "rrLbb", "..b..", "..b.."}, "Lbbbbbrr", 0},
        {{"..b..", "rrCb.", "..b.."}, "Cbbbrr", 1},
        {{"..b..", "rrHb.", "..b.."}, "Hbbbrr", 1},
        {{"..b.b.", "rrLbBb", "..b.b.", "..b..."}, "BLbbbbbbbrr", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        BoardStage stage(each.rows);
        stage.Play({{0, 1}, {2, 1}});
        const std::string collected = Sorted(stage.reports.collected);
        EXPECT_TRUE(std::ranges::includes(collected, each.certain)) << collected;
        EXPECT_LE(collected.size(), each.certain.size() + each.mostByChance) << collected;
        EXPECT_EQ(stage.reports.checks, 1);
        EXPECT_EQ(stage.board->FindBonusCells(), Cells());
    }
}

TEST(Bonus, TheChipsThatWereMarkedAreTheOnesThatGo) {
    // A lightning of 6 picks two of the four outer cells at random, so the marks shown while
    // dragging must be the choice that is later carried out. Ten attempts vary it.
    BoardStage stage({"....", "....", "....", "rrL."}, {.powers = {.lightning = 6}});
    for (int attempt = 0; attempt < 10; ++attempt) {
        test::Paint(*stage.board, {"....", "....", "....", "rrL."});
        stage.Trace({{0, 3}, {2, 3}});
        Grid<base::WatchPtr<TavrinChip>> chips(stage.board->Cells());
        // The first cell of the path goes in any case, but it is an outer cell of the lightning
        // and may not be marked as a target.
        Cells marked = {{0, 3}};
        for (const Cell cell : chips.Cells()) {
            chips[cell] = stage.board->ChipAt(cell);
            if (chips[cell]->IsTargeted()) {
                marked.push_back(cell);
            }
        }
        stage.Release();
        stage.FinishMove();
        for (const Cell cell : chips.Cells()) {
            // A watched pointer that has become null shows that its chip is gone, even if another
            // chip now fills the cell.
            EXPECT_EQ(!chips[cell], std::ranges::count(marked, cell) != 0) << testing::PrintToString(cell);
        }
    }
}

TEST(Bonus, ABombSpreadsRingByRingAndPushesTheChipsBeyond) {
    BoardStage stage({".....", ".....", ".....", "...B."}, {.powers = {.bomb = 8}});
    // This chip is two cells to the right of the bomb, just outside its blast, so the reference
    // stays valid while the chip is pushed.
    const layer::Layer& picture = *stage.board->ChipAt({5, 3})->GetChildLayers().at(0);
    const float restingX = picture.GetX();
    stage.board->FireCell({3, 3});
    const auto until = [&](std::size_t count) {
        return stage.RunUntil([&] { return stage.reports.collected.size() == count; });
    };
    until(1);
    // The bomb itself is the first report. The four nearest chips bring the count to 5, and the
    // four diagonal ones to 9.
    EXPECT_NEAR(until(5), 0.14f, 0.02f);
    EXPECT_NEAR(until(9), 0.06f, 0.02f);
    stage.Run(0.35f);
    EXPECT_NEAR(picture.GetX() - restingX, 0.2f * stage.board->GetCellSize().x, 0.01f);
    stage.FinishMove();
    stage.Run(1.0f);
    // Compared exactly, since a push must leave no offset behind.
    EXPECT_EQ(picture.GetX(), restingX);
    EXPECT_EQ(stage.reports.moves, 0);
}

TEST(Bonus, TheBoltOfAChainedLightningEndsOnItsNextCentre) {
    Rows rows(8, "BBBBBBBB");
    rows[0][0] = 'H';
    rows[7][5] = 'r';
    // The first area is the bonus's own cell and the second is one cell. The single r is the only
    // plain chip, so the random target is certain.
    BoardStage stage(rows, {.powers = {.chainedLightning = {0, 1}}});
    stage.board->FireCell({0, 0});
    stage.RunUntil([&] { return !stage.movies.GetChildLayers().empty(); });
    const math::Vector3 target = stage.movies.GetChildLayers().at(0)->ParentToLocal(stage.board->CellCentre({5, 7}));
    // In the bolt's own coordinates the target lies at full length along x and at zero in y,
    // although it is about 8.6 cells away on the board. The layer therefore has to be turned and
    // scaled to fit.
    EXPECT_NEAR(target.x, LightningBolts::kMaxLength * stage.board->GetCellSize().x, 0.1f);
    EXPECT_NEAR(target.y, 0.0f, 0.1f);
    stage.FinishMove();
    EXPECT_EQ(stage.reports.collected, "Hr");
    EXPECT_THAT(stage.movies.GetChildLayers(), testing::IsEmpty());
}

TEST(Figures, EveryFourthOfAKindLeavesItsBonusAtTheEndOfThePath) {
    struct Case {
        FigureKind kind;
        Rows rows;
        Cells pointer;
        Rows after;
    };
    // New chips are blue, so b marks the refilled cells. In the square the path ends at the top
    // left, but the cell below is empty too, so the bonus falls one row. In the zigzag the y below
    // holds the bonus up, while the g drops.
    const Case cases[] = {
        {FigureKind::Bent, {"rrr", "ygr"}, {{0, 0}, {2, 1}}, {"bbb", "ygH"}},
        {FigureKind::Straight, {"rrrr"}, {{0, 0}, {3, 0}}, {"bbbL"}},
        {FigureKind::Zigzag, {"grr", "rry"}, {{0, 1}, {2, 0}}, {"bbC", "gby"}},
        {FigureKind::Square, {"rr", "rr"}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {"bb", "Bb"}},
    };
    for (const Case& each : cases) {
        BoardStage stage(each.rows, {.figures = {each.kind}});
        for (std::size_t made = 1; made <= 4; ++made) {
            test::Paint(*stage.board, each.rows);
            stage.Play(each.pointer);
            stage.Run(2.0f);
            EXPECT_EQ(stage.reports.figures, std::vector(made, each.kind));
            // The count runs 1, 2, 3, 0, and the fourth figure leaves the bonus.
            EXPECT_EQ(stage.panel->GetCount(each.kind), made % 4);
            EXPECT_EQ(stage.board->FindBonusCells().size(), made / 4);
        }
        EXPECT_EQ(stage.Read(test::SizeOf(each.rows)), each.after);
        EXPECT_EQ(stage.reports.collected, std::string(16, 'r'));
    }
}

TEST(Figures, EachTakesOffWithItsLastCellAndCountsEvenWhileItIsInFlight) {
    BoardStage stage({"rrrrrrrr", "r.......", "r...bbbb"}, {.figures = {FigureKind::Straight}});
    FillPanel(stage, FigureKind::Straight, 1);
    stage.Trace({{0, 2}, {7, 0}});
    stage.Release();
    // The path goes up the column and along the top row, ten cells in all. The straights are its
    // cells 3 to 6 and 7 to 10, so they are reported after 6 and 10 chips.
    for (const std::size_t cells : {6, 10}) {
        const std::size_t before = stage.reports.figures.size();
        stage.RunUntil([&] { return stage.reports.figures.size() != before; });
        EXPECT_EQ(stage.reports.collected.size(), cells);
    }
    stage.FinishMove();
    // One figure was on the panel and two were made, so fewer than 3 means that one is still in
    // flight. The next straight is nevertheless the fourth.
    ASSERT_LT(stage.panel->GetCount(FigureKind::Straight), 3U);
    EXPECT_EQ(stage.board->FindBonusCells(), Cells());
    stage.Play({{4, 2}, {7, 2}});
    EXPECT_EQ(stage.board->FindBonusCells(), (Cells{{7, 2}}));
}

TEST(Figures, ANewBonusSurvivesTheBlastsOfItsOwnMoveAndCanReplaceOneThatFires) {
    for (const char* row : {"rrBr", "rrrB"}) {
        // The bomb reaches the whole path, and the three figures put on the panel make this
        // straight the fourth. The new lightning has to outlast the blast, whether the bomb is
        // inside the path or at its end.
        BoardStage stage({row}, {.figures = {FigureKind::Straight}, .powers = {.bomb = 80}});
        FillPanel(stage, FigureKind::Straight, 3);
        stage.Play({{0, 0}, {3, 0}});
        EXPECT_EQ(std::ranges::count(stage.reports.collected, 'r'), 3) << row;
        EXPECT_EQ(std::ranges::count(stage.reports.collected, 'B'), 1) << row;
        ASSERT_EQ(stage.board->FindBonusCells().size(), 1U) << row;
        EXPECT_EQ(stage.board->ChipAt(stage.board->FindBonusCells()[0])->GetBonusKind(), BonusKind::Lightning);
    }
}

// Counts the launches and turns each hit cell into a bomb at once, so that launches and bonuses
// can be compared.
struct Counter : MeteorSource {
    explicit Counter(TavrinBoard& target) : board(target) {}

    math::Vector3 LaunchMeteor() override {
        ++launched;
        return {1000.0f, 400.0f, 0.0f};
    }
    void OnMeteorHit(Cell cell) override { board.MakeBonusChip(cell, BonusKind::Bomb, TavrinBoard::Change::AtOnce); }

    TavrinBoard& board;
    std::size_t launched = 0;
};

TEST(Meteors, EachMoveLeftMakesABonusOfAPlainChipWhileThereAreAnyAndThenAllAreFired) {
    for (const std::size_t movesLeft : {0, 5, 70}) {
        BoardStage stage({"rrr....B"});
        stage.Trace({{0, 0}, {2, 0}});
        // The move is left running, so the meteors start on a board that is not yet at rest.
        stage.Release();

        Counter counter(*stage.board);
        MoviesToBonuses meteors;
        meteors.Start(*stage.board, counter, movesLeft);
        // The condition also drives the meteors, one update before each step of the stage.
        stage.RunUntil([&] {
            meteors.Update(test::kFrameSeconds);
            return meteors.IsDone() && !stage.board->IsExecuting();
        });
        // Of the 64 cells one holds a bonus, so 70 moves can change no more than 63.
        EXPECT_EQ(counter.launched, std::min<std::size_t>(movesLeft, 63));
        EXPECT_EQ(stage.board->FindBonusCells().size(), counter.launched + 1);
        EXPECT_TRUE(test::IsAtRest(*stage.board));

        EndBonusFiring firing;
        firing.Start(*stage.board);
        stage.RunUntil([&] {
            firing.Update();
            return firing.IsDone();
        });
        const auto isBonus = [](char letter) { return test::BonusOf(letter) != BonusKind::None; };
        // Capitals stand for bonuses. The exact count shows that one set off by another is not
        // collected twice.
        EXPECT_EQ(std::ranges::count_if(stage.reports.collected, isBonus), counter.launched + 1);
        EXPECT_TRUE(test::IsAtRest(*stage.board));
    }
}

} // namespace
