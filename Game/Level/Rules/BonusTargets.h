#pragma once

// The cells that a bonus hits. Where several cells are equally good the game's generator chooses among them, so a chip
// keeps the list that it showed and fires that one.

#include "Game/Level/Rules/Grid.h"

#include <functional>
#include <vector>

/// How many cells each bonus blasts besides its own. A chained bonus has one entry for each of its areas, and its
/// later entries count the centre too.
struct BonusPowers {
    int bomb = 0;
    int lightning = 0;
    std::vector<int> chainedBomb = {};
    std::vector<int> chainedLightning = {};
};

/// The arms of a lightning: right, down, left, up; each a quarter turn clockwise from the one before.
constexpr std::array<Cell, 4> kLightningArms = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

struct BonusArea {
    /// The cells whose chips are collected, all on the board. The first is the centre.
    std::vector<Cell> blast;
    /// The cells whose chips are pushed away, on the board or not.
    std::vector<Cell> outline;
    /// The ring in which a bomb's blast ends, or the length that a lightning's arms reach.
    int radius = 0;
    /// The blast cells in each of kLightningArms.
    std::array<int, kLightningArms.size()> arms = {};
};

struct BonusTargetList {
    BonusKind kind = BonusKind::None;
    std::vector<BonusArea> areas;
};

class BonusTargets {
public:
    /// Whether a later area of a chained bonus may be centred on the cell.
    using FreeCellTest = std::function<bool(Cell)>;

    void Prepare(BoardSize size, BonusPowers powers, FreeCellTest isFree);

    void Compute(BonusKind kind, Cell cell, BonusTargetList& targets) const;

    /// The `count` cells nearest to a cell of the board. Those off the board count, but are left out.
    BonusArea BombArea(Cell cell, int count) const;
    /// A cross of `count` cells, counted in the same way.
    BonusArea LightningArea(Cell cell, int count) const;

    /// Any cell when none is free.
    Cell RandomFreeCell() const;

private:
    /// The offsets that lie at one distance.
    struct Ring {
        std::vector<Cell> offsets;
        float distance = 0.0f;
    };
    using AreaMaker = BonusArea (BonusTargets::*)(Cell, int) const;

    std::vector<BonusArea> Bomb(Cell cell) const;
    std::vector<BonusArea> Lightning(Cell cell) const;
    std::vector<BonusArea> ChainedBomb(Cell cell) const;
    std::vector<BonusArea> ChainedLightning(Cell cell) const;
    std::vector<BonusArea> Chain(Cell cell, const std::vector<int>& counts, AreaMaker makeArea) const;

    bool AddToBlast(Cell cell, BonusArea& area) const;
    void OutlineBomb(Cell cell, BonusArea& area) const;

    BoardSize mSize;
    BonusPowers mPowers;
    FreeCellTest mIsFree;
    std::vector<Ring> mRings; ///< From the nearest outward.
};
