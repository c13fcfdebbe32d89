#pragma once

// The grid of a level: where its cells lie, which chip stands in each, the colour groups and the path being drawn. It
// draws nothing and borrows the chips, which the derived class makes and owns.

#include "Core/Base/Math/Rect.h"
#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetHitTestListener.h"
#include "Game/Level/Board/Chip.h"
#include "Game/Level/Board/ChipSelection.h"

namespace match3 {

class FallingChips;

/// A cell has a chip or a falling group, never both; during a move it may have neither.
struct BoardCell {
    Chip* chip = nullptr;
    FallingChips* fallingGroup = nullptr;
    /// The cell is on a released path and has not had its turn; nothing falls into or through it.
    bool executing = false;
};

class Board : public widget::Widget,
              public widget::WidgetListener,
              public widget::WidgetHitTestListener,
              public layer::Layer {
public:
    Board();

    /// The origin is the centre of the top left cell.
    virtual LFResultEnum Init(BoardSize size, const math::Vector3& origin, const math::Vector3& cellSize);

    /// The selection has gained or lost its last cell.
    virtual void AddPathPoint(Cell cell) = 0;
    virtual void RemovePathPoint() = 0;

    BoardSize Cells() const { return mCells.Cells(); }
    BoardCell& At(Cell cell) { return mCells[cell]; }
    const BoardCell& At(Cell cell) const { return mCells[cell]; }

    bool IsValidCell(Cell cell) const { return Cells().Contains(cell); }
    /// On the board or in the ring of one cell around it.
    bool IsInDragRange(Cell cell) const;
    /// Takes a step of kDirections, and tells whether it ends on the board.
    bool Neighbour(Cell cell, std::size_t direction, Cell& neighbour) const;

    const math::Vector3& GetOrigin() const { return mOrigin; }
    const math::Vector3& GetCellSize() const { return mCellSize; }
    /// In whole pixels of the board's layer.
    math::Vector3 CellCentre(Cell cell) const;
    /// Overlaps its neighbours a little, so that no falling chip slips between two cells.
    math::Rect CellRect(Cell cell) const;

    /// Every cell must hold a chip.
    void RebuildGroups();
    /// During a move, still those of the board before it.
    const ColourGroups& GetGroups() const { return mGroups; }

    ChipSelection& GetSelection() { return mSelection; }
    const ChipSelection& GetSelection() const { return mSelection; }

protected:
    /// Puts a chip into every cell.
    virtual LFResultEnum Fill() { return LFResultEnum::Ok; }

private:
    math::Vector3 mOrigin;
    math::Vector3 mCellSize;
    Grid<BoardCell> mCells;
    Grid<MatchCode> mCodes; ///< What the groups were last built from.
    ColourGroups mGroups;
    ChipSelection mSelection{*this};
};

} // namespace match3
