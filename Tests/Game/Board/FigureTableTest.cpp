/*
 * Turns strings of steps into paths and checks which figures are found in them, and from which
 * cell.
 */
#include "Game/Level/Rules/FigureTable.h"
#include "Game/Level/Rules/Grid.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using enum FigureKind;

/// Steps are written <, ^, > and v.
std::vector<Cell> Walk(std::string_view steps) {
    // The path starts with one cell, so n steps give n + 1 cells. The order of the letters must
    // match kDirections, and another letter makes at() throw.
    std::vector<Cell> path(1);
    for (const char step : steps) {
        path.push_back(path.back() + kDirections.at(std::string_view("<^>v").find(step)));
    }
    return path;
}

TEST(FigureTable, FindsTheEarliestEnabledFiguresWithoutOverlap) {
    const std::vector<FigureKind> all = {Bent, Straight, Zigzag, Square};
    struct Case {
        std::string_view steps;
        std::vector<FigureKind> enabled;
        std::vector<PathFigure> figures;
    };
    // The number is the index of the figure's first cell. Seven cells in a line hold one straight,
    // eight hold two, at 0 and 4. In v>>> the bent figure at 0 uses cells that the straight at 1
    // needs, so the straight appears only when it alone is enabled.
    const Case cases[] = {
        {">>", all, {}},
        {">>v", all, {{Bent, 0}}},
        {"^<<", all, {{Bent, 0}}},
        {"v>v", all, {{Zigzag, 0}}},
        {"<^>", all, {{Square, 0}}},
        {">>>>>>", all, {{Straight, 0}}},
        {">>>>>>>", all, {{Straight, 0}, {Straight, 4}}},
        {"v>>>", all, {{Bent, 0}}},
        {"v>>>", {Straight}, {{Straight, 1}}},
        {">>>vv>v<", {Straight, Square}, {{Straight, 0}, {Square, 5}}},
        {">>>", {}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(FigureTable::Detect(Walk(each.steps), each.enabled), each.figures) << each.steps;
    }
}

} // namespace
