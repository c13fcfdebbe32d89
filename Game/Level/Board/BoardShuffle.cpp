/*
 * Start collects the plain chips and swaps their colours among the entries, and Step then drives
 * two waves over those entries, one hiding and one reskinning. The delay before the second wave
 * counts from Start, so on a large board both run at once, the second about ten diagonals behind.
 * The shuffle is idle again once the second wave is across and no chip is still showing.
 */
#include "Game/Level/Board/BoardShuffle.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>

namespace {

constexpr float kSecondsPerDiagonal = 0.1f;
constexpr float kShowDelaySeconds = 1.0f;

} // namespace

std::optional<int> BoardShuffle::Wave::Advance(float dt) {
    if (!math::MoveTowards(progress, dt / kSecondsPerDiagonal, 1.0f)) {
        return std::nullopt;
    }
    // The surplus of a long frame is dropped: a dt of 0.35 still moves on by one diagonal.
    progress = 0.0f;
    return nextDiagonal++;
}

void BoardShuffle::Init() {
    mEntries.reserve(mBoard.Cells().CellCount());
}

void BoardShuffle::Start() {
    mEntries.clear();
    for (const Cell cell : mBoard.FindPlainCells()) {
        mEntries.push_back({cell, mBoard.ChipAt(cell)->GetChipColor()});
    }
    for (ShuffleEntry& entry : mEntries) {
        // Only colours trade places, so each colour keeps its number of chips.
        std::swap(entry.color, mEntries[RandomIndex(mEntries.size())].color);
    }
    mHideWave = {};
    mShowWave = {};
    mShowDelay = kShowDelaySeconds;
    mIdle = false;
}

void BoardShuffle::Step(float dt) {
    if (!HasCrossed(mHideWave)) {
        StepHideWave(dt);
    }
    if (!math::MoveTowards(mShowDelay, dt, 0.0f)) {
        return;
    }
    if (HasCrossed(mShowWave)) {
        mIdle = !IsAnyChipShowing();
    } else {
        StepShowWave(dt);
    }
}

bool BoardShuffle::HasCrossed(const Wave& wave) const {
    // On an 8 by 8 board the last cell lies on diagonal 14, and the wave also passes the empty
    // diagonal 15.
    return wave.nextDiagonal >= mBoard.Cells().columns + mBoard.Cells().rows;
}

void BoardShuffle::StepHideWave(float dt) {
    const std::optional<int> diagonal = mHideWave.Advance(dt);
    for (const ShuffleEntry& entry : mEntries) {
        // An empty optional equals no number, so nothing matches in a frame that reaches no
        // diagonal.
        if (entry.cell.column + entry.cell.row == diagonal) {
            mBoard.ChipAt(entry.cell)->ShuffleHide();
        }
    }
}

void BoardShuffle::StepShowWave(float dt) {
    const std::optional<int> diagonal = mShowWave.Advance(dt);
    for (const ShuffleEntry& entry : mEntries) {
        if (entry.cell.column + entry.cell.row == diagonal) {
            mBoard.ChipAt(entry.cell)->ShuffleReskin(entry.color);
        }
    }
}

bool BoardShuffle::IsAnyChipShowing() const {
    return std::ranges::any_of(mEntries,
                               [this](const ShuffleEntry& entry) { return mBoard.ChipAt(entry.cell)->IsShowing(); });
}
