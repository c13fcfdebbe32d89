#pragma once

class TavrinBoard;

/// Fires the bonus chips left at the end of a level in random order, each when the board has come to rest.
class EndBonusFiring {
public:
    /// The board is borrowed for the updates that follow.
    void Start(TavrinBoard& board) { mBoard = &board; }
    void Update();
    bool IsDone() const { return mBoard == nullptr; }

private:
    TavrinBoard* mBoard = nullptr;
};
