/*
 * Searches backwards, breadth first, from the target to the path, so that the links it leaves
 * behind read forwards as the route. SetGroup must run before Find, because the search follows the
 * neighbour lists that it copies. Find clears the marks of the last search, spreads from the
 * target and starts the route at the latest path cell reached.
 */
#include "Game/Level/Rules/RouteSearch.h"

#include <algorithm>

RouteSearch::RouteSearch(BoardSize size) : mNodes(size) {
    mQueue.reserve(size.CellCount());
    mSteps.reserve(size.CellCount());
}

void RouteSearch::SetGroup(const ColourGroup& group) {
    mCode = group.code;
    for (const Cell cell : mNodes.Cells()) {
        mNodes[cell].isMember = false;
    }
    for (const auto& [cell, neighbours] : group.members) {
        mNodes[cell].isMember = true;
        mNodes[cell].links = neighbours;
    }
}

Route RouteSearch::Find(std::span<const Cell> path, Cell target) {
    for (const Cell cell : mNodes.Cells()) {
        mNodes[cell].inPath = false;
        mNodes[cell].visited = false;
    }
    for (const Cell cell : path) {
        mNodes[cell].inPath = true;
    }
    SpreadFrom(target);

    // The group is connected, so the search has reached some cell of the path.
    std::size_t kept = path.size();
    // If only the first two of five path cells were reached, kept falls to 2 and the route pops 3.
    while (!mNodes[path[kept - 1]].visited) {
        --kept;
    }
    mSteps.clear();
    for (Cell cell = path[kept - 1]; cell != target;) {
        cell = mNodes[cell].previous;
        mSteps.push_back(cell);
    }
    return {path.size() - kept, mSteps};
}

// The cells of the path are reached but never expanded, so no route leads through it.
void RouteSearch::SpreadFrom(Cell target) {
    mNodes[target].visited = true;
    mNodes[target].distance = 0;
    mQueue.assign(1, target);
    while (!mQueue.empty()) {
        // Removal below breaks the queue's order, so the nearest cell has to be looked for each
        // time.
        const auto nearest = std::ranges::min_element(mQueue, {}, [this](Cell cell) { return mNodes[cell].distance; });
        const auto place = static_cast<std::size_t>(nearest - mQueue.begin());
        const Cell from = *nearest;
        for (const Cell link : mNodes[from].links.Cells()) {
            RouteNode& node = mNodes[link];
            if (node.visited) {
                continue;
            }
            node.visited = true;
            node.distance = mNodes[from].distance + 1;
            node.previous = from;
            // A path cell is marked as reached but not queued.
            if (!node.inPath) {
                mQueue.push_back(link);
            }
        }
        mQueue[place] = mQueue.back();
        mQueue.pop_back();
    }
}
