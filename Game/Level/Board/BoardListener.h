#pragma once

#include "Game/Level/Kinds.h"

/// What a board reports to its level. No handler may delete the board.
class BoardListener {
public:
    virtual ~BoardListener() = default;

    /// The chips have finished appearing.
    virtual void ShowStartText() = 0;

    /// A path was released; its chips are collected over the next frames.
    virtual void OnMoveMade() = 0;
    virtual void OnChipCollected(ChipColor color) = 0;
    virtual void OnBonusUsed(BonusKind kind) = 0;
    virtual void OnFigureMade(FigureKind kind) = 0;

    // In these two the board is at rest and TavrinBoard::HasMove is up to date.
    /// Blocking the board's input here keeps a press that was held through the move from starting a path.
    virtual void CheckAfterMove() = 0;
    virtual void OnShuffleDone() = 0;

    /// The board stands still while this holds, as do the effect players that it feeds.
    virtual bool IsPaused() const = 0;
};
