/*
 * Divides the board into connected groups of matching cells and records how their cells touch.
 * Rebuild starts a group at each cell that is no wildcard and has no group yet, Grow floods
 * outward from it, and Link then sorts the members and collects the neighbours around them. All
 * groups share one list of members and one of borders. While these fill, a group's part is kept as
 * positions; only at the end does PointIntoStorage turn them into spans.
 */
#include "Game/Level/Rules/ColourGroups.h"

#include <algorithm>

namespace {

bool ByCell(const CellLinks& a, const CellLinks& b) {
    return a.cell < b.cell;
}

} // namespace

void NeighbourList::Add(Cell cell) {
    if (std::ranges::count(Cells(), cell) == 0) {
        mCells[mCount++] = cell;
    }
}

// The entries must be sorted by cell, as Link leaves them. The search stops at the first cell not
// below the one sought, which may be a different cell, hence the comparison. The pointer leads
// into the entries and lasts no longer than they do.
const CellLinks* FindLinks(std::span<const CellLinks> entries, Cell cell) {
    const auto found = std::ranges::lower_bound(entries, cell, {}, &CellLinks::cell);
    return found != entries.end() && found->cell == cell ? &*found : nullptr;
}

void ColourGroups::Rebuild(const Grid<MatchCode>& codes) {
    Prepare(codes.Cells());
    for (const Cell cell : codes.Cells()) {
        // A wildcard starts no group, as it has no colour of its own to give; it joins the groups
        // that reach it.
        if (codes[cell] != MatchCode::Wildcard && mCellGroups[cell].Indices().empty()) {
            mGroups.emplace_back().code = codes[cell];
            Extent& extent =
                mExtents.emplace_back(Extent{.firstMember = mMembers.size(), .firstBorder = mBorders.size()});
            Grow(codes, cell);
            extent.memberCount = mMembers.size() - extent.firstMember;
            // Must follow Grow and precede the next group, because IsInLastGroup knows only the
            // newest one.
            Link(extent);
        }
    }
    PointIntoStorage();
}

// A cell is in at most one group of each colour, and each side of a member gives its group one border cell at most.
void ColourGroups::Prepare(BoardSize size) {
    const std::size_t mostMembers = size.CellCount() * kChipColorCount;
    mGroups.clear();
    mExtents.clear();
    mMembers.clear();
    mBorders.clear();
    // Each group starts at a cell that had none, so there are never more groups than cells. With
    // this room reserved, the reference to an extent in Rebuild stays valid.
    mGroups.reserve(size.CellCount());
    mExtents.reserve(size.CellCount());
    mMembers.reserve(mostMembers);
    mBorders.reserve(mostMembers * kDirections.size());
    if (mCellGroups.Cells() == size) {
        mCellGroups.Fill({});
    } else {
        mCellGroups = Grid<GroupIndices>(size);
    }
}

void ColourGroups::Grow(const Grid<MatchCode>& codes, Cell cell) {
    // The board is tested first, since the other two tests read the grids at the cell.
    if (!codes.Cells().Contains(cell) || !CodesMatch(codes[cell], mGroups.back().code) || IsInLastGroup(cell)) {
        return;
    }
    mMembers.push_back({cell, {}});
    // Marked before the neighbours are visited; otherwise two adjacent cells would call each other
    // without end.
    mCellGroups[cell].Add(mGroups.size() - 1);
    for (const Cell step : kDirections) {
        Grow(codes, cell + step);
    }
}

bool ColourGroups::IsInLastGroup(Cell cell) const {
    const std::span<const std::size_t> groups = mCellGroups[cell].Indices();
    // Indices are added in rising order, so the newest group can only be the last. A wildcard may
    // have older groups before it.
    return !groups.empty() && groups.back() == mGroups.size() - 1;
}

void ColourGroups::Link(Extent& extent) {
    const auto members = std::span(mMembers).subspan(extent.firstMember, extent.memberCount);
    std::ranges::sort(members, ByCell);
    for (CellLinks& member : members) {
        for (const Cell step : kDirections) {
            const Cell next = member.cell + step;
            // A neighbour off the board goes into the border just like one that does not match.
            if (mCellGroups.Cells().Contains(next) && IsInLastGroup(next)) {
                member.links.Add(next);
            } else {
                AddToBorder(extent, next, member.cell);
            }
        }
    }
    std::ranges::sort(std::span(mBorders).subspan(extent.firstBorder, extent.borderCount), ByCell);
}

void ColourGroups::AddToBorder(Extent& extent, Cell cell, Cell member) {
    const auto border = std::span(mBorders).subspan(extent.firstBorder, extent.borderCount);
    const auto known = std::ranges::find(border, cell, &CellLinks::cell);
    // A border cell between two members gets one entry with both as links, not two entries.
    if (known != border.end()) {
        known->links.Add(member);
        return;
    }
    mBorders.push_back({cell, {}});
    mBorders.back().links.Add(member);
    ++extent.borderCount;
}

void ColourGroups::PointIntoStorage() {
    for (std::size_t group = 0; group < mGroups.size(); ++group) {
        const Extent& extent = mExtents[group];
        mGroups[group].members = std::span(mMembers).subspan(extent.firstMember, extent.memberCount);
        mGroups[group].border = std::span(mBorders).subspan(extent.firstBorder, extent.borderCount);
    }
}

// Reads the groups of the last Rebuild, so a change in the codes shows only after the next one.
bool ColourGroups::HasMove() const {
    return std::ranges::any_of(mGroups,
                               [](const ColourGroup& group) { return group.members.size() >= kMinPathLength; });
}
