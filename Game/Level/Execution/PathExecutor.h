#pragma once

// Plays one move: it collects the chips of a path one after another, fires the bonuses among them, and lets the chips
// above fall. It owns the bonus executions and the falling groups that it starts, and is finished when they all are.
//
// A cell of the path holds up the chips above it until its turn, even when a blast has emptied it. The cells below it
// may stay empty until then, so the board has holes only while a move is running.

#include "Game/Level/Bonuses/BonusExecution.h"
#include "Game/Level/Execution/PathExecutionLightning.h"
#include "Game/Level/Execution/TavrinFallingChips.h"

#include <list>

class PathExecutor {
public:
    /// Whether the chip above a collected one waits a moment, for a blast that is about to reach it.
    enum class Above { Falls, Holds };

    explicit PathExecutor(TavrinBoard& board) : mBoard(board) {}

    void Start(std::span<const Cell> cells);
    void Update(float dt);
    bool IsFinished() const;

    /// Collects the chip that stands in the cell or is falling through it, if any.
    void CollectCell(Cell cell, Above above);
    /// Pushes such a chip away from a blast. The neighbour may be off the board.
    void PushAway(Cell blast, Cell neighbour);
    math::Vector3 CellCentre(Cell cell) const;

private:
    void Step();
    void CollectStanding(Cell cell, Above above);
    void CollectFalling(Cell cell, Above above);
    void Collect(Cell cell, TavrinChip& chip);
    void StartFalling(Cell cell);
    match3::ColumnRun FindRun(Cell cell) const;

    TavrinFallingChips* GroupAt(Cell cell) const;
    TavrinChip* FindChip(Cell cell) const;

    TavrinBoard& mBoard;
    std::vector<Cell> mCells;
    std::size_t mStep = 0;
    float mTimer = 0.0f;
    // Lists, because cells point to the groups and an execution that is being updated may start another.
    std::list<TavrinFallingChips> mFallingGroups;
    std::list<BonusExecution> mBonusExecutions;
    PathExecutionLightning mLightning;
};
