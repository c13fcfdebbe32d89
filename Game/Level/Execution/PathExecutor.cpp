/*
 * Collects the cells of a path one at a time on a timer, while the blasts and falls that this sets
 * off run alongside. Start marks the cells as executing, which keeps them out of falling runs
 * until Step opens each in turn. Standing and falling chips are collected by separate routes that
 * meet in Collect. Emptied cells are handed to a falling group, and Update drives the blasts
 * before the groups.
 */
#include "Game/Level/Execution/PathExecutor.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Game/Shell/SoundBank.h"

#include <algorithm>

namespace {

constexpr float kCollectIntervalSeconds = 0.04f;
constexpr float kCollectSoundIntervalSeconds = 0.1f;
constexpr float kHoldSeconds = 0.14f;
constexpr float kPushCells = 0.2f;

void Hold(TavrinChip* chip, PathExecutor::Above above) {
    // There may be no chip above, so null is accepted. HoldFall sets the time and does not add to
    // it, so repeated holds do not pile up.
    if (chip != nullptr && above == PathExecutor::Above::Holds) {
        chip->HoldFall(kHoldSeconds);
    }
}

} // namespace

void PathExecutor::Start(std::span<const Cell> cells) {
    // Copied because the steps run over later updates, when the caller's span may be gone.
    mCells.assign(cells.begin(), cells.end());
    std::vector<math::Vector3> centres;
    for (const Cell cell : mCells) {
        mBoard.At(cell).executing = true;
        mBoard.ChipAt(cell)->HideTargetSources();
        mBoard.ChipAt(cell)->Deselect();
        centres.push_back(mBoard.CellCentre(cell));
    }
    // A lightning needs two centres. For a single cell it stays empty, and the later Reveal and
    // Update calls have no effect.
    if (const render::Image* image = mBoard.GetPathLightningImage(); image != nullptr && mCells.size() > 1) {
        mLightning.Init(*image, mBoard.GetCellSize().x, centres);
        mBoard.Layer::AddChild(mLightning);
    }
}

void PathExecutor::Update(float dt) {
    // A long frame catches up: 0.1 seconds on an empty timer takes two steps and carries 0.02
    // over.
    for (mTimer += dt; mTimer >= kCollectIntervalSeconds && mStep < mCells.size(); mTimer -= kCollectIntervalSeconds) {
        Step();
    }
    // Collect can append a blast to this list. List nodes stay put, so the running loop and the
    // blast being updated remain valid, and the new one is reached in the same pass.
    for (BonusExecution& execution : mBonusExecutions) {
        execution.Update(dt);
    }
    mBonusExecutions.remove_if([](const BonusExecution& execution) { return execution.IsDone(); });
    for (TavrinFallingChips& group : mFallingGroups) {
        group.Update(dt);
    }
    mFallingGroups.remove_if([](const TavrinFallingChips& group) { return group.HasLanded(); });
    mLightning.Update(dt);
}

// The groups are rebuilt next, by when a new bonus chip must be the wildcard.
bool PathExecutor::IsFinished() const {
    return mStep == mCells.size() && mBonusExecutions.empty() && mFallingGroups.empty() && !mBoard.IsAnyChipChanging();
}

void PathExecutor::Step() {
    const Cell cell = mCells[mStep++];
    mLightning.Reveal(kCollectIntervalSeconds / 2);
    // Must come before the fall starts, because StartFalling refuses a cell that is still
    // executing.
    mBoard.At(cell).executing = false;
    if (mCells.size() > 1) {
        mBoard.GetShapeManager().FigureStep();
    }
    if (mBoard.ChipAt(cell) != nullptr) {
        CollectStanding(cell, Above::Falls);
    } else {
        // The cell was emptied before its turn, and its fall was held back by the executing mark
        // until now.
        StartFalling(cell);
    }
}

void PathExecutor::CollectCell(Cell cell, Above above) {
    if (mBoard.ChipAt(cell) != nullptr) {
        CollectStanding(cell, above);
    } else {
        CollectFalling(cell, above);
    }
}

void PathExecutor::CollectStanding(Cell cell, Above above) {
    TavrinChip& chip = *mBoard.ChipAt(cell);
    // A chip that will return as a bonus keeps its cell. Any other leaves it now, though the chip
    // itself lives on for its collecting animation.
    if (!chip.IsBonusPending()) {
        mBoard.At(cell).chip = nullptr;
    }
    Collect(cell, chip);
    if (cell.row > 0) {
        Hold(FindChip({cell.column, cell.row - 1}), above);
    }
    StartFalling(cell);
}

void PathExecutor::CollectFalling(Cell cell, Above above) {
    TavrinChip* chip = FindChip(cell);
    if (chip == nullptr) {
        return;
    }
    Collect(cell, *chip);
    if (!chip->IsBonusPending()) {
        // ChipAt was null for this cell, so the chip was found through its group, and GroupAt is
        // not null here. The chip above must be looked up before Remove takes this one out.
        TavrinFallingChips& group = *GroupAt(cell);
        Hold(group.ChipAbove(*chip), above);
        group.Remove(*chip);
    }
}

void PathExecutor::Collect(Cell cell, TavrinChip& chip) {
    // A chip that this move turns into a bonus counts once, and the move's own blasts do not set it off.
    if (chip.IsKept()) {
        return;
    }
    SoundBank::Instance().PlayThrottled(u"game_chip_collect", kCollectSoundIntervalSeconds);
    mBoard.OnChipCollected(chip);
    chip.Collect();
    if (chip.IsBonus()) {
        // The blast is only queued here and Update runs it, so a chain of bonuses does not
        // recurse.
        mBonusExecutions.emplace_back(*this, mBoard).Build(chip.FireBonus(cell));
    }
}

void PathExecutor::StartFalling(Cell cell) {
    if (mBoard.At(cell).executing) {
        return;
    }
    const match3::ColumnRun run = FindRun(cell);
    // A run that adjoins groups at both ends goes to the lower one.
    TavrinFallingChips* group = GroupAt({run.column, run.bottom});
    if (group == nullptr) {
        group = GroupAt({run.column, run.top});
    }
    if (group == nullptr) {
        group = &mFallingGroups.emplace_back(mBoard);
    }
    group->Cover(run);
}

// The chips that stand above the cell, the holes below it, and the falling group that adjoins at either end.
match3::ColumnRun PathExecutor::FindRun(Cell cell) const {
    const auto open = [&](int row) -> const match3::BoardCell* {
        const Cell other = {cell.column, row};
        return mBoard.IsValidCell(other) && !mBoard.At(other).executing ? &mBoard.At(other) : nullptr;
    };
    const auto isHole = [](const match3::BoardCell* other) {
        return other != nullptr && other->chip == nullptr && other->fallingGroup == nullptr;
    };

    // With chips in rows 0 to 2, row 3 just emptied, a hole in row 4 and a chip in row 5, the run
    // is 0 to 4. If row 1 were executing, it would be 2 to 4.
    match3::ColumnRun run = {cell.column, cell.row, cell.row};
    while (open(run.top - 1) != nullptr && open(run.top - 1)->chip != nullptr) {
        --run.top;
    }
    while (isHole(open(run.bottom + 1))) {
        ++run.bottom;
    }
    if (const TavrinFallingChips* above = GroupAt({run.column, run.top - 1})) {
        run.top = above->GetRun().top;
    }
    if (const TavrinFallingChips* below = GroupAt({run.column, run.bottom + 1})) {
        run.bottom = below->GetRun().bottom;
    }
    return run;
}

void PathExecutor::PushAway(Cell blast, Cell neighbour) {
    TavrinChip* chip = FindChip(neighbour);
    if (chip == nullptr) {
        return;
    }
    const math::Vector3 away = chip->GetPosition() - mBoard.CellCentre(blast);
    // The push is a fifth of a cell's width at any distance, 20 for a cell of 100. The test avoids
    // dividing by zero when the chip sits on the blast's centre.
    if (const float distance = away.Length(); distance > math::Vector3::kTolerance) {
        chip->Push(away * (kPushCells * mBoard.GetCellSize().x / distance));
    }
}

math::Vector3 PathExecutor::CellCentre(Cell cell) const {
    return mBoard.CellCentre(cell);
}

TavrinFallingChips* PathExecutor::GroupAt(Cell cell) const {
    return mBoard.IsValidCell(cell) ? static_cast<TavrinFallingChips*>(mBoard.At(cell).fallingGroup) : nullptr;
}

// The chips above the board belong to the group of the top row.
TavrinChip* PathExecutor::FindChip(Cell cell) const {
    if (const TavrinFallingChips* group = GroupAt({cell.column, std::max(cell.row, 0)})) {
        // A falling chip has no cell of its own, so it is found by where it is at the moment.
        return group->FindInRect(mBoard.CellRect(cell));
    }
    return mBoard.IsValidCell(cell) ? mBoard.ChipAt(cell) : nullptr;
}
