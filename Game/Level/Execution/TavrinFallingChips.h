#pragma once

#include "Core/Base/Math/Rect.h"
#include "Game/Level/Execution/FallingChips.h"

#include <vector>

class TavrinBoard;
class TavrinChip;

/// Chips that fall to the bottom of a run of cells, and enter those cells together when the last has landed. A run
/// that reaches the top of the board is filled up with new chips; any other may leave its upper cells empty.
class TavrinFallingChips : public match3::FallingChips {
public:
    explicit TavrinFallingChips(TavrinBoard& board) : mBoard(board) {}

    /// Takes over the run with all chips in it. A group that has a cell in the run must lie wholly inside; any other
    /// than this one is left without cells and chips, and so lands at its next update.
    void Cover(const match3::ColumnRun& run);

    /// These two return null when there is none.
    TavrinChip* FindInRect(const math::Rect& rect) const;
    TavrinChip* ChipAbove(const TavrinChip& chip) const;
    /// The chips above close the gap.
    void Remove(TavrinChip& chip);

    void Update(float dt);
    /// The chips are in their cells, and the group has nothing more to do.
    bool HasLanded() const { return mLanded; }

private:
    void Refill();
    void Schedule();
    void FadeByHeight(TavrinChip& chip, float gap) const;
    void Settle();
    int TargetRow(std::size_t index) const;

    TavrinBoard& mBoard;
    std::vector<TavrinChip*> mChips; ///< From top to bottom.
    bool mLanded = false;
};
