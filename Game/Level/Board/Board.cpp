/*
 * Lays out the grid, turns cells into positions and passes the chips' codes on to the colour
 * groups. Init has to come first, since the grids and the selection get their size there. Within
 * it, Fill runs before RebuildGroups, because the codes are read from the chips that the derived
 * class puts into the cells.
 */
#include "Game/Level/Board/Board.h"

namespace match3 {

Board::Board() : WidgetHitTestListener(this) {
    SetLayer(static_cast<layer::Layer*>(this));
    SetListener(this);
}

LFResultEnum Board::Init(BoardSize size, const math::Vector3& origin, const math::Vector3& cellSize) {
    mOrigin = origin;
    mCellSize = cellSize;
    mCells = Grid<BoardCell>(size);
    mCodes = Grid<MatchCode>(size);
    mSelection.Init(size);
    LF_TRY(Fill());
    RebuildGroups();
    return LFResultEnum::Ok;
}

bool Board::IsInDragRange(Cell cell) const {
    return cell.column >= -1 && cell.column <= Cells().columns && cell.row >= -1 && cell.row <= Cells().rows;
}

bool Board::Neighbour(Cell cell, std::size_t direction, Cell& neighbour) const {
    neighbour = cell + kDirections[direction];
    return IsValidCell(neighbour);
}

math::Vector3 Board::CellCentre(Cell cell) const {
    return {math::Ceil(mOrigin.x + static_cast<float>(cell.column) * mCellSize.x),
            math::Ceil(mOrigin.y + static_cast<float>(cell.row) * mCellSize.y), 0.0f};
}

math::Rect Board::CellRect(Cell cell) const {
    // Half a cell plus 0.01: with cells 100 wide, column 0 spans -51 to 51 around the origin and
    // column 1 spans 49 to 151.
    constexpr float kHalfCells = 0.51f;
    return {mOrigin.x + (static_cast<float>(cell.column) - kHalfCells) * mCellSize.x,
            mOrigin.y + (static_cast<float>(cell.row) - kHalfCells) * mCellSize.y, 2 * kHalfCells * mCellSize.x,
            2 * kHalfCells * mCellSize.y};
}

void Board::RebuildGroups() {
    for (const Cell cell : Cells()) {
        mCodes[cell] = At(cell).chip->GetCode();
    }
    mGroups.Rebuild(mCodes);
}

} // namespace match3
