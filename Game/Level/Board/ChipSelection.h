#pragma once

#include "Game/Level/Rules/RouteSearch.h"

#include <optional>

namespace match3 {
class Board;
class Chip;
} // namespace match3

/// The path that the player is drawing. It never holds a cell twice, steps from neighbour to neighbour, and stays in
/// one group of its first cell. Nothing is allocated after Init.
class ChipSelection {
public:
    /// Whether the bonus chips of an ended path forget their targets, or keep them in order to fire them.
    enum class Targets { Hide, Keep };

    explicit ChipSelection(match3::Board& board) : mBoard(board) {}

    void Init(BoardSize size);

    /// Drops a path that is still standing.
    void Start(Cell cell);
    /// Moves the end of the path to the cell: back along the path, or on by a shortest route, giving up as little of
    /// the path as it must. Does nothing without a path, or for a cell that the path cannot use.
    void ExtendTo(Cell target);
    void End(Targets targets);

    std::span<const Cell> Cells() const { return mPath; }
    std::size_t Length() const { return mPath.size(); }

private:
    /// A path from a bonus chip may enter any group around it; its first plain chip settles which.
    struct FixedGroup {
        MatchCode code;
        std::size_t length; ///< Of the path before that chip.
    };

    void Push(Cell cell);
    void PopLast();
    bool BackTo(Cell cell);
    bool TryStep(Cell cell);
    void RouteTo(Cell target);

    std::span<RouteSearch> StartGroups() { return {mSearches.data(), mStartGroupCount}; }
    bool IsCandidate(const RouteSearch& group, Cell target) const;
    match3::Chip& ChipAt(Cell cell) const;

    match3::Board& mBoard;
    std::vector<Cell> mPath;
    std::vector<RouteSearch> mSearches;
    std::size_t mStartGroupCount = 0;
    std::optional<FixedGroup> mFixed;
};
