#pragma once

#include "Game/Level/Rules/ColourGroups.h"

/// How a path gets to a cell: it gives up its last `popCount` cells and then takes `steps`, the last being that cell.
struct Route {
    std::size_t popCount = 0;
    std::span<const Cell> steps;

    bool IsBetterThan(const Route& other) const {
        return popCount != other.popCount ? popCount < other.popCount : steps.size() < other.steps.size();
    }
};

/// Finds the way through one colour group from a path to a cell. It allocates only when it is made.
class RouteSearch {
public:
    explicit RouteSearch(BoardSize size);

    /// Copies what it needs of the group.
    void SetGroup(const ColourGroup& group);
    MatchCode GetCode() const { return mCode; }
    bool Contains(Cell cell) const { return mNodes.Cells().Contains(cell) && mNodes[cell].isMember; }

    /// A shortest route that avoids the path, from the latest cell of the path that has one. The path starts in the
    /// group; the target is in the group but not in the path. The steps are valid until the next search.
    Route Find(std::span<const Cell> path, Cell target);

private:
    struct RouteNode {
        NeighbourList links;
        bool isMember = false;
        bool inPath = false;
        bool visited = false;
        int distance = 0;
        Cell previous; ///< One step nearer to the target.
    };

    void SpreadFrom(Cell target);

    MatchCode mCode = MatchCode::Wildcard;
    Grid<RouteNode> mNodes;
    std::vector<Cell> mQueue;
    std::vector<Cell> mSteps;
};
