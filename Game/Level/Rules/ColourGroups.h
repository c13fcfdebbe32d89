#pragma once

// Which chips a path may join. A group is a connected set of chips of one colour together with every bonus chip that
// it reaches; a path stays within one group.
//
// The groups are rebuilt after every move, in storage that is kept from one rebuild to the next, so that this
// allocates only when the board has grown. A group borrows that storage until the next rebuild.

#include "Game/Level/Rules/Grid.h"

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

/// A cell with the cells of a group that it touches.
struct CellLinks {
    Cell cell;
    NeighbourList links;
};

struct ColourGroup {
    MatchCode code = MatchCode::Wildcard;
    /// Each member with its neighbours in the group, in the order of kDirections; ordered by cell.
    std::span<const CellLinks> members;
    /// Each cell next to the group, on the board or not, with the members that touch it; ordered by cell.
    std::span<const CellLinks> border;
};

/// The entry of the cell, or null.
const CellLinks* FindLinks(std::span<const CellLinks> entries, Cell cell);

class ColourGroups {
public:
    ColourGroups() = default;
    // The groups point into the storage of the object that built them.
    ColourGroups(const ColourGroups&) = delete;
    ColourGroups& operator=(const ColourGroups&) = delete;

    void Rebuild(const Grid<MatchCode>& codes);

    /// In the order of their first plain cells.
    const std::vector<ColourGroup>& All() const { return mGroups; }
    /// Indices into All: one for a plain chip, and for a bonus chip at most one of each colour.
    std::span<const std::size_t> GroupsAt(Cell cell) const { return mCellGroups[cell].Indices(); }

    bool HasMove() const;

private:
    class GroupIndices {
    public:
        void Add(std::size_t group) { mIndices[mCount++] = group; }
        std::span<const std::size_t> Indices() const { return {mIndices.data(), mCount}; }

    private:
        std::array<std::size_t, kChipColorCount> mIndices = {};
        std::size_t mCount = 0;
    };
    /// Where a group's entries lie in the shared storage.
    struct Extent {
        std::size_t firstMember = 0;
        std::size_t memberCount = 0;
        std::size_t firstBorder = 0;
        std::size_t borderCount = 0;
    };

    void Prepare(BoardSize size);
    void Grow(const Grid<MatchCode>& codes, Cell cell);
    void Link(Extent& extent);
    bool IsInLastGroup(Cell cell) const;
    void AddToBorder(Extent& extent, Cell cell, Cell member);
    void PointIntoStorage();

    std::vector<ColourGroup> mGroups;
    std::vector<Extent> mExtents;
    std::vector<CellLinks> mMembers;
    std::vector<CellLinks> mBorders;
    Grid<GroupIndices> mCellGroups;
};
