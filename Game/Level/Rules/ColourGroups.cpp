#include "Game/Level/Rules/ColourGroups.h"

#include <algorithm>

namespace {

void LinkMembers(ColourGroup& group) {
    for (auto& [cell, neighbours] : group.members) {
        for (const Cell step : kDirections) {
            if (group.members.contains(cell + step)) {
                neighbours.Add(cell + step);
            } else {
                group.border[cell + step].Add(cell);
            }
        }
    }
}

} // namespace

void NeighbourList::Add(Cell cell) {
    if (std::ranges::count(Cells(), cell) == 0) {
        mCells[mCount++] = cell;
    }
}

void ColourGroups::Rebuild(const Grid<MatchCode>& codes) {
    mGroups.clear();
    mCellGroups = Grid<std::vector<std::size_t>>(codes.Cells());
    for (const Cell cell : codes.Cells()) {
        if (codes[cell] != MatchCode::Wildcard && mCellGroups[cell].empty()) {
            mGroups.emplace_back().code = codes[cell];
            Grow(codes, cell);
            LinkMembers(mGroups.back());
        }
    }
}

void ColourGroups::Grow(const Grid<MatchCode>& codes, Cell cell) {
    ColourGroup& group = mGroups.back();
    if (!codes.Cells().Contains(cell) || !CodesMatch(codes[cell], group.code) || group.members.contains(cell)) {
        return;
    }
    group.members.try_emplace(cell);
    mCellGroups[cell].push_back(mGroups.size() - 1);
    for (const Cell step : kDirections) {
        Grow(codes, cell + step);
    }
}

bool ColourGroups::HasMove() const {
    return std::ranges::any_of(mGroups,
                               [](const ColourGroup& group) { return group.members.size() >= kMinPathLength; });
}
