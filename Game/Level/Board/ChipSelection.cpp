/*
 * Start picks a route search for each group of the first cell, and ExtendTo then goes back, takes
 * one step or follows a found route. Push and PopLast make those changes one cell at a time, which
 * keeps the path, the chips' selected state, the board's path points and the fixed group in step.
 */
#include "Game/Level/Board/ChipSelection.h"

#include "Game/Level/Board/Board.h"
#include "Game/Shell/SoundBank.h"

#include <algorithm>

namespace {

void PlaySelectSound() {
    SoundBank::Instance().Play(u"game_chip_select");
}

} // namespace

void ChipSelection::Init(BoardSize size) {
    mPath.reserve(size.CellCount());
    // Start fills these by index, so there must be at least as many as the groups that one cell
    // can belong to.
    while (mSearches.size() < kChipColorCount) {
        mSearches.emplace_back(size);
    }
}

match3::Chip& ChipSelection::ChipAt(Cell cell) const {
    return *mBoard.At(cell).chip;
}

void ChipSelection::Start(Cell cell) {
    End(Targets::Hide);
    PlaySelectSound();
    const ColourGroups& groups = mBoard.GetGroups();
    mStartGroupCount = 0;
    for (const std::size_t group : groups.GroupsAt(cell)) {
        mSearches[mStartGroupCount++].SetGroup(groups.All()[group]);
    }
    Push(cell);
}

void ChipSelection::Push(Cell cell) {
    match3::Chip& chip = ChipAt(cell);
    // Needed only when the first cell belongs to several groups. If two wildcards are followed by
    // a coloured chip, its code is stored with length 2, and popping back to length 2 opens the
    // choice again.
    if (mStartGroupCount > 1 && !mFixed && chip.GetCode() != MatchCode::Wildcard) {
        mFixed = FixedGroup{chip.GetCode(), Length()};
    }
    mPath.push_back(cell);
    chip.Select();
    mBoard.AddPathPoint(cell);

    // Bonus targets show only while the path is a move.
    if (Length() > kMinPathLength) {
        chip.ShowBonusTargets(cell);
    } else if (Length() == kMinPathLength) {
        // The path has just become a move, so the chips before this one catch up.
        for (const Cell each : mPath) {
            ChipAt(each).ShowBonusTargets(each);
        }
    }
}

void ChipSelection::PopLast() {
    match3::Chip& chip = ChipAt(mPath.back());
    chip.Deselect();
    mBoard.RemovePathPoint();
    // The path still holds the chip here, so an equal length means that it stops being a move.
    if (Length() > kMinPathLength) {
        chip.HideBonusTargets();
    } else if (Length() == kMinPathLength) {
        for (const Cell each : mPath) {
            ChipAt(each).HideBonusTargets();
        }
    }
    mPath.pop_back();
    if (mFixed && Length() == mFixed->length) {
        mFixed.reset();
    }
}

bool ChipSelection::IsCandidate(const RouteSearch& group, Cell target) const {
    return group.Contains(target) && (!mFixed || group.GetCode() == mFixed->code);
}

void ChipSelection::ExtendTo(Cell target) {
    const auto isCandidate = [&](const RouteSearch& group) { return IsCandidate(group, target); };
    // BackTo comes last because it changes the path. When it succeeds the work is done, and no
    // sound is played.
    if (mPath.empty() || std::ranges::none_of(StartGroups(), isCandidate) || BackTo(target)) {
        return;
    }
    if (!TryStep(target)) {
        RouteTo(target);
    }
    PlaySelectSound();
}

bool ChipSelection::BackTo(Cell cell) {
    if (std::ranges::count(mPath, cell) == 0) {
        return false;
    }
    while (mPath.back() != cell) {
        PopLast();
    }
    return true;
}

bool ChipSelection::TryStep(Cell cell) {
    const bool isNeighbour = std::ranges::count(kDirections, mPath.back() - cell) != 0;
    // Once a group is fixed, a wildcard chip fails this test even as a neighbour, and is reached
    // through RouteTo instead.
    if (!isNeighbour || (mFixed && ChipAt(cell).GetCode() != mFixed->code)) {
        return false;
    }
    Push(cell);
    return true;
}

void ChipSelection::RouteTo(Cell target) {
    // No route gives up the whole path, so the first candidate beats this one.
    Route best = {Length(), {}};
    for (RouteSearch& group : StartGroups()) {
        if (IsCandidate(group, target)) {
            const Route route = group.Find(mPath, target);
            if (route.IsBetterThan(best)) {
                best = route;
            }
        }
    }
    // The path changes only after all groups have been searched, since each search starts from the
    // same path.
    for (std::size_t popped = 0; popped < best.popCount; ++popped) {
        PopLast();
    }
    for (const Cell step : best.steps) {
        Push(step);
    }
}

void ChipSelection::End(Targets targets) {
    for (; !mPath.empty(); mPath.pop_back()) {
        match3::Chip& chip = ChipAt(mPath.back());
        chip.Deselect();
        if (targets == Targets::Hide) {
            chip.HideBonusTargets();
        }
        mBoard.RemovePathPoint();
    }
    mFixed.reset();
}
