#pragma once

// Which chips a path may join. A group is a connected set of chips of one colour together with every bonus chip that
// it reaches; a path stays within one group.

#include "Game/Level/Rules/Grid.h"

#include <map>
#include <span>
#include <vector>

/// What groups and paths compare chips by. A bonus chip is the wildcard, which matches every colour.
enum class MatchCode { Wildcard = 1 };

constexpr MatchCode MatchCodeOf(ChipColor color) {
    constexpr int kColorOffset = 2;
    return color == ChipColor::None ? MatchCode::Wildcard
                                    : static_cast<MatchCode>(static_cast<int>(color) + kColorOffset);
}

constexpr bool CodesMatch(MatchCode a, MatchCode b) {
    return a == b || a == MatchCode::Wildcard || b == MatchCode::Wildcard;
}

/// The fewest chips that make a move.
constexpr std::size_t kMinPathLength = 3;

class NeighbourList {
public:
    /// Ignores a cell that is listed already.
    void Add(Cell cell);
    std::span<const Cell> Cells() const { return {mCells.data(), mCount}; }

private:
    std::array<Cell, kDirections.size()> mCells;
    std::size_t mCount = 0;
};

struct ColourGroup {
    MatchCode code = MatchCode::Wildcard;
    /// Each member with its neighbours in the group, in the order of kDirections.
    std::map<Cell, NeighbourList> members;
    /// Each cell next to the group, on the board or not, with the members that touch it.
    std::map<Cell, NeighbourList> border;
};

class ColourGroups {
public:
    void Rebuild(const Grid<MatchCode>& codes);

    /// In the order of their first plain cells.
    const std::vector<ColourGroup>& All() const { return mGroups; }
    /// Indices into All: one for a plain chip, and for a bonus chip at most one of each colour.
    std::span<const std::size_t> GroupsAt(Cell cell) const { return mCellGroups[cell]; }

    bool HasMove() const;

private:
    void Grow(const Grid<MatchCode>& codes, Cell cell);

    std::vector<ColourGroup> mGroups;
    Grid<std::vector<std::size_t>> mCellGroups;
};
