/*
 * Fires one random bonus cell per update of a resting board, searching afresh so that earlier
 * firings are taken into account, and drops the board when none is left.
 */
#include "Game/Level/Bonuses/EndBonusFiring.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Rules/RandomChoice.h"

void EndBonusFiring::Update() {
    if (IsDone() || mBoard->IsExecuting()) {
        return;
    }
    const std::vector<Cell> cells = mBoard->FindBonusCells();
    if (cells.empty()) {
        mBoard = nullptr;
    } else {
        mBoard->FireCell(cells[RandomIndex(cells.size())]);
    }
}
