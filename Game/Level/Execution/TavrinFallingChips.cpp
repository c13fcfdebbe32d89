/*
 * Drops the chips of one column run into its lowest cells. Cover gathers the chips, Refill stacks
 * new ones above them if the run reaches row 0, and Schedule gives each chip its target and delay;
 * Remove repeats the last two steps. Update moves the chips until none is falling, and then Settle
 * hands them to the cells. Until that moment the cells hold a pointer to the group instead of a
 * chip.
 */
#include "Game/Level/Execution/TavrinFallingChips.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/TavrinChip.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kLowestChipDelaySeconds = 0.1f;
constexpr float kDelaySecondsPerChip = 0.04f;
constexpr float kMinGapCells = 0.97f;

} // namespace

void TavrinFallingChips::Cover(const match3::ColumnRun& run) {
    std::vector<TavrinChip*> chips;
    for (Cell cell = {run.column, run.top}; cell.row <= run.bottom; ++cell.row) {
        // The chips of a group all come in at its first cell; at its other cells the list is
        // already empty, so none is added twice. This group may be met here too, which is why the
        // chips are gathered in a local list.
        if (auto* group = static_cast<TavrinFallingChips*>(mBoard.At(cell).fallingGroup)) {
            chips.insert(chips.end(), group->mChips.begin(), group->mChips.end());
            group->mChips.clear();
            group->mRun = {};
        } else if (TavrinChip* chip = mBoard.ChipAt(cell)) {
            chips.push_back(chip);
        }
        mBoard.At(cell) = {.fallingGroup = this};
    }
    mRun = run;
    mChips = std::move(chips);
    Refill();
    Schedule();
}

TavrinChip* TavrinFallingChips::FindInRect(const math::Rect& rect) const {
    const auto found = std::ranges::find_if(mChips, [&rect](const TavrinChip* chip) {
        return chip->GetX() >= rect.x && chip->GetX() < rect.Right() && chip->GetY() >= rect.y &&
               chip->GetY() < rect.Bottom();
    });
    return found != mChips.end() ? *found : nullptr;
}

TavrinChip* TavrinFallingChips::ChipAbove(const TavrinChip& chip) const {
    const auto found = std::ranges::find(mChips, &chip);
    // Null for the topmost chip and for one that is not in the group, so ask before Remove.
    return found != mChips.begin() && found != mChips.end() ? *std::prev(found) : nullptr;
}

void TavrinFallingChips::Remove(TavrinChip& chip) {
    std::erase(mChips, &chip);
    Refill();
    Schedule();
}

void TavrinFallingChips::Refill() {
    if (mRun.top != 0) {
        return;
    }
    const math::Vector3 topCentre = mBoard.CellCentre({mRun.column, 0});
    const float stackBase = mChips.empty() ? topCentre.y : std::min(topCentre.y, mChips.front()->GetY());
    // Taken before the loop, because each new chip changes the result. With two missing, the first
    // goes two cells above the stack base and the second one cell above it.
    const int missing = TargetRow(0);
    for (int index = 0; index < missing; ++index) {
        TavrinChip& chip = mBoard.NewRandomChip();
        chip.SetPosition({topCentre.x, stackBase - static_cast<float>(missing - index) * mBoard.GetCellSize().y, 0.0f});
        mChips.insert(mChips.begin() + index, &chip);
    }
}

int TavrinFallingChips::TargetRow(std::size_t index) const {
    // With bottom row 5 and three chips, index 0 gives 5 + 1 - 3 = row 3, and index 2 gives row 5.
    return mRun.bottom + 1 - static_cast<int>(mChips.size() - index);
}

void TavrinFallingChips::Schedule() {
    for (std::size_t index = 0; index < mChips.size(); ++index) {
        const int row = TargetRow(index);
        // The lowest chip waits 0.1 s, and one two rows higher 0.1 + 2 * 0.04 = 0.18 s, so the
        // stack loosens from below.
        const float delay = kLowestChipDelaySeconds + kDelaySecondsPerChip * static_cast<float>(mRun.bottom - row);
        mChips[index]->FallTo(mBoard.CellCentre({mRun.column, row}), delay);
    }
}

void TavrinFallingChips::Update(float dt) {
    const float gap = kMinGapCells * mBoard.GetCellSize().y;
    const TavrinChip* below = nullptr;
    // Goes from the bottom up, so that a chip is held back by the new position of the one below. A
    // landed chip is skipped but still counts as the one below for the next.
    for (auto each = mChips.rbegin(); each != mChips.rend(); below = *each++) {
        TavrinChip& chip = **each;
        if (!chip.IsFalling()) {
            continue;
        }
        const bool blocked = below != nullptr && chip.GetY() > below->GetY() - gap;
        if (blocked) {
            chip.SetY(below->GetY() - gap);
        }
        chip.Fall(dt, blocked ? TavrinChip::Way::Blocked : TavrinChip::Way::Free);
        FadeByHeight(chip, gap);
    }
    if (std::ranges::none_of(mChips, &TavrinChip::IsFalling)) {
        Settle();
    }
}

// New chips fade in over the upper half of the top row.
void TavrinFallingChips::FadeByHeight(TavrinChip& chip, float gap) const {
    const float height = mBoard.GetOrigin().y - chip.GetY();
    chip.SetAlpha(std::clamp(1.0f - height / (gap / 2), 0.0f, 1.0f));
}

void TavrinFallingChips::Settle() {
    for (int row = mRun.top; row <= mRun.bottom; ++row) {
        mBoard.At({mRun.column, row}).fallingGroup = nullptr;
    }
    for (std::size_t index = 0; index < mChips.size(); ++index) {
        // In a run that was not refilled, the cells above TargetRow(0) stay without a chip.
        mBoard.At({mRun.column, TargetRow(index)}).chip = mChips[index];
    }
    mLanded = true;
}
