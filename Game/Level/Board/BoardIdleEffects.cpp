/*
 * Counts down to two effects from Update: a slow shine on one random chip, and a wave of fast
 * shines from a random corner. Each effect draws a new random pause when it goes off. Both pauses
 * start at zero, so the two Restart methods must be called before the first Update, or the effects
 * would come at once.
 */
#include "Game/Level/Board/BoardIdleEffects.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Game/Level/Rules/RandomChoice.h"

#include <cstdlib>

namespace {

// Each pause is between this long and twice as long.
constexpr float kShinePauseSeconds = 1.0f;
constexpr float kWavePauseSeconds = 5.0f;

constexpr float kWaveSecondsPerDiagonal = 0.1f;

} // namespace

void BoardIdleEffects::RestartShineTimer() {
    mShineTimer = math::RandomFloat(kShinePauseSeconds, 2 * kShinePauseSeconds);
}

void BoardIdleEffects::RestartWaveInterval() {
    mWaveInterval = math::RandomFloat(kWavePauseSeconds, 2 * kWavePauseSeconds);
}

void BoardIdleEffects::Update(float dt) {
    if (math::MoveTowards(mShineTimer, dt, 0.0f)) {
        RestartShineTimer();
        ShineRandomChip();
    }
    // Holding the mouse only stops the idle time, it does not reset it; the shine timer above runs
    // on.
    if (mBoard.HasCapture()) {
        return;
    }
    mIdleTime += dt;
    if (mIdleTime > mWaveInterval) {
        ResetIdleTime();
        RestartWaveInterval();
        StartWave();
    }
}

void BoardIdleEffects::ShineRandomChip() {
    mBoard.ChipAt(RandomCell(mBoard.Cells()))->Shine(0.0f, TavrinChip::Pace::Slow);
}

void BoardIdleEffects::StartWave() {
    const int right = mBoard.Cells().columns - 1;
    const int bottom = mBoard.Cells().rows - 1;
    const std::array<Cell, 4> corners = {{{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}};
    const Cell corner = corners[RandomIndex(corners.size())];
    for (const Cell cell : mBoard.Cells()) {
        // Steps from the corner: for corner (7, 0), cell (5, 3) gives 2 + 3 = 5 and is passed 0.5
        // seconds.
        const int diagonal = std::abs(cell.column - corner.column) + std::abs(cell.row - corner.row);
        mBoard.ChipAt(cell)->Shine(kWaveSecondsPerDiagonal * static_cast<float>(diagonal), TavrinChip::Pace::Fast);
    }
}
