#pragma once

#include "Game/Level/Kinds.h"

#include <optional>
#include <vector>

class TavrinBoard;

/// Deals the colours of the plain chips out again. One wave from the top left hides the chips, and a second brings
/// them back in their new colours; no chip leaves its cell, and every cell must hold one.
class BoardShuffle {
public:
    explicit BoardShuffle(TavrinBoard& board) : mBoard(board) {}

    /// Once the board has its cells.
    void Init();

    void Start();
    void Step(float dt);
    bool IsIdle() const { return mIdle; }

private:
    struct ShuffleEntry {
        Cell cell;
        ChipColor color;
    };

    /// Crosses the diagonals, the sets of cells with the same column + row, at most one in a frame.
    struct Wave {
        /// The diagonal that it reaches in this frame.
        std::optional<int> Advance(float dt);

        int nextDiagonal = 0;
        float progress = 0.0f;
    };

    bool HasCrossed(const Wave& wave) const;
    void StepHideWave(float dt);
    void StepShowWave(float dt);
    bool IsAnyChipShowing() const;

    TavrinBoard& mBoard;
    std::vector<ShuffleEntry> mEntries;
    Wave mHideWave;
    Wave mShowWave;
    float mShowDelay = 0.0f;
    bool mIdle = true;
};
