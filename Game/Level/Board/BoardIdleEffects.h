#pragma once

class TavrinBoard;

/// Makes a chip shine now and then, and after a longer time without a move sends a wave of shines across the board.
class BoardIdleEffects {
public:
    explicit BoardIdleEffects(TavrinBoard& board) : mBoard(board) {}

    void RestartShineTimer();
    void RestartWaveInterval();
    void ResetIdleTime() { mIdleTime = 0.0f; }

    /// Every cell must hold a chip.
    void Update(float dt);

private:
    void ShineRandomChip();
    void StartWave();

    TavrinBoard& mBoard;
    float mShineTimer = 0.0f;
    float mIdleTime = 0.0f;
    float mWaveInterval = 0.0f;
};
