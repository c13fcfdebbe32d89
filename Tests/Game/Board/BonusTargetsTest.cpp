/*
 * Computes the areas of a bonus for a given board, power and centre, and compares them with drawn
 * maps or sets of cells. Targets prepares the rules, Areas asks for one bonus, and Draw turns an
 * area into rows that can be compared. Where the choice is random, the tests repeat it or leave a
 * single free cell.
 */
#include "Game/Level/Rules/BonusTargets.h"
#include "Tests/Support/BoardRows.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using test::Rows;

// The default free cell lies off the board, so no cell is free unless a test names one.
BonusTargets Targets(BoardSize size, BonusPowers powers, Cell onlyFreeCell = {-1, -1}) {
    BonusTargets targets;
    targets.Prepare(size, std::move(powers), [onlyFreeCell](Cell cell) { return cell == onlyFreeCell; });
    return targets;
}

std::vector<BonusArea> Areas(const BonusTargets& targets, BonusKind kind, Cell cell) {
    BonusTargetList list;
    targets.Compute(kind, cell, list);
    return list.areas;
}

/// @ is the centre, # is blasted and + is only pushed.
Rows Draw(BoardSize size, const BonusArea& area) {
    Rows rows = test::BlankRows(size);
    for (const Cell cell : area.outline) {
        // The outline may reach beyond the board and is clipped here. The blast is written
        // afterwards and without a check, so it must lie on the board and wins where the two
        // overlap.
        if (size.Contains(cell)) {
            test::LetterAt(rows, cell) = '+';
        }
    }
    for (const Cell cell : area.blast) {
        test::LetterAt(rows, cell) = cell == area.blast.front() ? '@' : '#';
    }
    return rows;
}

TEST(BonusTargets, ABombTakesTheNearestCellsAndALightningACrossCountingThoseOffTheBoard) {
    struct Case {
        BonusKind kind;
        int power;
        Cell cell;
        int radius;
        Rows rows;
    };
    // The power counts cells besides the centre. A lightning of 8 has arms of two cells: at {1, 0}
    // two cells above and one on the left fall off the board, so five of the eight remain.
    const Case cases[] = {
        {BonusKind::Bomb, 4, {2, 2}, 1, {".....", ".+#+.", ".#@#.", ".+#+.", "....."}},
        {BonusKind::Bomb, 8, {2, 2}, 2, {"..+..", ".###.", "+#@#+", ".###.", "..+.."}},
        {BonusKind::Bomb, 4, {0, 0}, 1, {"@#.", "#+.", "..."}},
        {BonusKind::Bomb, 0, {1, 1}, 0, {"...", ".@.", "..."}},
        {BonusKind::Bomb, 2147483647, {0, 0}, 0, {"@##", "###", "###"}},
        {BonusKind::Lightning, 4, {2, 2}, 1, {"..+..", ".+#+.", "+#@#+", ".+#+.", "..+.."}},
        {BonusKind::Lightning, 8, {1, 0}, 2, {"#@##+.", "+#++..", "+#+...", ".+...."}},
    };
    for (const Case& each : cases) {
        const BoardSize size = test::SizeOf(each.rows);
        const std::vector<BonusArea> areas =
            Areas(Targets(size, {each.power, each.power, {}, {}}), each.kind, each.cell);
        ASSERT_EQ(areas.size(), 1U);
        EXPECT_EQ(Draw(size, areas[0]), each.rows);
        EXPECT_EQ(areas[0].radius, each.radius) << testing::PrintToString(each.rows);
    }
}

// A power of 6 takes the four nearest cells and two of the next four. With the centre that is 7
// cells, and two of four can be chosen in 6 ways. If these are equally likely, 200 attempts
// practically never miss one.
TEST(BonusTargets, APartlyFilledEdgeTakesEveryChoiceOfItsCellsInTime) {
    const BonusTargets targets = Targets({8, 8}, {6, 6, {}, {}});
    for (const BonusKind kind : {BonusKind::Bomb, BonusKind::Lightning}) {
        std::set<std::set<Cell>> seen;
        for (int attempt = 0; attempt < 200; ++attempt) {
            const BonusArea area = Areas(targets, kind, {3, 3}).at(0);
            const std::set<Cell> blast(area.blast.begin(), area.blast.end());
            ASSERT_EQ(blast.size(), 7U);
            seen.insert(blast);
        }
        EXPECT_EQ(seen.size(), 6U) << "two of four cells";
    }
}

TEST(BonusTargets, TheLaterAreasOfAChainLieOnFreeCellsOrAnywhereWhenThereIsNone) {
    // The first number counts the cells besides the centre, the later ones include it: 4 gives
    // five cells, 5 gives five and 1 gives one.
    const BonusPowers powers = {0, 0, {4, 5, 1}, {4, 5, 1}};
    for (const BonusKind kind : {BonusKind::ChainedBomb, BonusKind::ChainedLightning}) {
        const std::vector<BonusArea> areas = Areas(Targets({7, 3}, powers, {5, 1}), kind, {1, 1});
        ASSERT_EQ(areas.size(), 3U);
        EXPECT_THAT(areas[0].blast, testing::AllOf(testing::SizeIs(5), testing::Contains(Cell{0, 1})));
        EXPECT_THAT(areas[1].blast, testing::AllOf(testing::SizeIs(5), testing::Contains(Cell{6, 1})));
        // The single free cell serves as the centre of both later areas.
        EXPECT_EQ(areas[2].blast, (test::Cells{{5, 1}}));

        EXPECT_EQ(Areas(Targets({7, 3}, powers), kind, {1, 1}).at(2).blast.size(), 1U);
    }
}

} // namespace
