/*
 * Tests grouping and path selection on a real board whose chips and path drawing are replaced by
 * simple recorders. A board is built from rows of letters, and the selection is then driven
 * directly with cells, without a pointer or passing time. The selection calls back into the chips
 * and the board, which note who is selected, how often targets were shown and which path points
 * stand. The tests compare these notes with the path that the selection itself returns.
 */
#include "Game/Level/Board/Board.h"
#include "Tests/Support/BoardRows.h"

#include <gmock/gmock.h>

namespace {

using test::Cells;
using test::Rows;

class LetterChip : public match3::Chip {
public:
    using Chip::SetCode;

    void Select() override { selected = true; }
    void Deselect() override { selected = false; }
    // Counts the calls instead of setting a flag, so that showing targets twice without hiding
    // them in between is noticed.
    void ShowBonusTargets(Cell /*cell*/) override { ++shownTargets; }
    void HideBonusTargets() override { shownTargets = 0; }

    bool selected = false;
    int shownTargets = 0;
};

class LetterBoard : public match3::Board {
public:
    // The colours are set before Init, so that whatever it works out from the chips finds their
    // codes. Init is called from this body and not from the base constructor, where the override
    // of Fill could not yet be reached.
    explicit LetterBoard(const Rows& rows) : chips(test::SizeOf(rows)) {
        for (const Cell cell : chips.Cells()) {
            chips[cell].SetCode(MatchCodeOf(test::ColorOf(test::LetterAt(rows, cell))));
        }
        EXPECT_EQ(Board::Init(chips.Cells(), {}, {10.0f, 10.0f, 0.0f}), LFResultEnum::Ok);
    }

    /// Presses on the first cell and drags to each of the others.
    test::Cells Drag(const test::Cells& pointer) {
        // The loop below visits the first cell again; it is already the end of the path, so
        // nothing changes.
        GetSelection().Start(pointer.front());
        for (const Cell cell : pointer) {
            GetSelection().ExtendTo(cell);
        }
        return {GetSelection().Cells().begin(), GetSelection().Cells().end()};
    }

    // Points are added and removed at the end like a stack, so `points` equals the path just when
    // the selection reports its changes in the right order.
    void AddPathPoint(Cell cell) override { points.push_back(cell); }
    void RemovePathPoint() override { points.pop_back(); }

    // Owns the chips; the board's cells hold plain pointers into this grid.
    Grid<LetterChip> chips;
    test::Cells points;

private:
    LFResultEnum Fill() override {
        for (const Cell cell : Cells()) {
            At(cell).chip = &chips[cell];
        }
        return LFResultEnum::Ok;
    }
};

TEST(ColourGroups, ABonusChipJoinsEveryGroupThatReachesItWithoutMergingThem) {
    const LetterBoard board({"rrgy", //
                             "bBLg", //
                             "byyr"});
    const ColourGroups& groups = board.GetGroups();
    std::vector<std::size_t> sizes;
    for (const ColourGroup& group : groups.All()) {
        sizes.push_back(group.members.size());
    }
    // The two greens at {2, 0} and {3, 1} touch only through the bonus at {2, 1}, yet they form
    // one group of four with both bonuses. The single yellow and the single red in the right
    // column reach no bonus and stay alone.
    EXPECT_THAT(sizes, testing::ElementsAre(4, 4, 4, 4, 1, 1));
    EXPECT_THAT(groups.GroupsAt({1, 1}), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(groups.GroupsAt({2, 1}), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(groups.GroupsAt({3, 1}), testing::ElementsAre(3));
    // Column 4 lies outside this board of four columns, so a group's border also includes cells
    // beyond the edge.
    const CellLinks* outside = FindLinks(groups.All()[5].border, {4, 2});
    ASSERT_NE(outside, nullptr);
    EXPECT_THAT(outside->links.Cells(), testing::ElementsAre(Cell{3, 2}));
}

TEST(ColourGroups, AMoveNeedsThreeConnectedChipsOfWhichOneIsPlain) {
    // In the first case the third red touches the others just at a corner. In {"rBb"} the bonus
    // makes two pairs of different colours, and {"BBB"} has three chips but no plain one.
    const std::pair<Rows, bool> cases[] = {
        {{"rrb", "bgr"}, false}, {{"rrb", "brg"}, true}, {{"rrB"}, true}, {{"rBb"}, false}, {{"BBB"}, false},
    };
    for (const auto& [rows, hasMove] : cases) {
        EXPECT_EQ(LetterBoard(rows).GetGroups().HasMove(), hasMove) << testing::PrintToString(rows);
    }
}

TEST(ChipSelection, ThePathFollowsThePointerThroughItsGroup) {
    struct Case {
        const char* what;
        Rows rows;
        Cells pointer;
        Cells path;
    };
    // In the walled-off case {1, 1} can be reached just through {1, 0}, so the path is cut back to
    // there and no further. In the last case both ways take one step: red is the first group, so
    // its way through {0, 1} wins, although within one group the route from above would go through
    // {1, 0}.
    const Case cases[] = {
        {"other colours and the outside are ignored",
         {"rrbr"},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, -1}},
         {{0, 0}, {1, 0}}},
        {"a corner is no step", {"rb", "br"}, {{0, 0}, {1, 1}}, {{0, 0}}},
        {"a jump walks round", {"rbr", "rrr"}, {{0, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}},
        {"of equal routes the one from above", {"rr", "rr"}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"going back cuts", {"rrrr"}, {{0, 0}, {3, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"a walled-off cell cuts no more than it must",
         {"rrrr", "brbb"},
         {{0, 0}, {3, 0}, {1, 1}},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"a long way round beats cutting",
         {"rrr", "rbr", "rrr"},
         {{0, 0}, {1, 0}, {0, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"a bonus on the way changes no colour",
         {"rBb", "grg"},
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"the first plain chip fixes the colour", {"rBbb"}, {{1, 0}, {0, 0}, {3, 0}}, {{1, 0}, {0, 0}}},
        {"backing up frees it", {"rBbb"}, {{1, 0}, {0, 0}, {1, 0}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}}},
        {"a fixed path still takes a bonus", {"bBrL"}, {{1, 0}, {2, 0}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}}},
        {"of two groups the shorter way", {"BbL", "rrr"}, {{0, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"of two equal ways the first group's", {"Bb", "rL"}, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        LetterBoard board(each.rows);
        EXPECT_EQ(board.Drag(each.pointer), each.path);
        EXPECT_EQ(board.points, each.path);
        for (const Cell cell : board.Cells()) {
            // Checks the chips off the path as well, so a chip that was cut from it must have been
            // deselected.
            EXPECT_EQ(board.chips[cell].selected, std::ranges::count(each.path, cell) == 1);
        }
    }
}

TEST(ChipSelection, BonusTargetsShowOnceAndOnlyWhileThePathIsAMove) {
    LetterBoard board({"rBrr"});
    const LetterChip& bomb = board.chips[{1, 0}];
    // The path counts from column 0, so column 1 makes two chips and no move, while column 2 makes
    // three. The count stays at 1 on column 3, which shows that the targets are not shown anew.
    const std::pair<int, int> columnsAndShown[] = {{1, 0}, {2, 1}, {3, 1}, {2, 1}, {1, 0}, {3, 1}};
    board.GetSelection().Start({0, 0});
    for (const auto& [column, shown] : columnsAndShown) {
        board.GetSelection().ExtendTo({column, 0});
        EXPECT_EQ(bomb.shownTargets, shown) << column;
    }
    board.GetSelection().End(ChipSelection::Targets::Keep);
    EXPECT_EQ(bomb.shownTargets, 1);
}

TEST(ChipSelection, AnEndedPathCannotBeExtendedAndAStandingOneIsClearedByTheNext) {
    LetterBoard board({"rrrbb"});
    board.Drag({{0, 0}, {2, 0}});
    // The first path was never ended; starting the second one has to deselect its chips and take
    // back its points.
    EXPECT_EQ(board.Drag({{3, 0}, {4, 0}}), (Cells{{3, 0}, {4, 0}}));
    // The inner parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_FALSE((board.chips[{1, 0}].selected));

    board.GetSelection().End(ChipSelection::Targets::Hide);
    board.GetSelection().ExtendTo({3, 0});
    EXPECT_THAT(board.points, testing::IsEmpty());
}

} // namespace
