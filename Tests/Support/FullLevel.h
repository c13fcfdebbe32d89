#pragma once

// A level with as much on screen as a level can have: four colours and so the slot machine, three quests and the time
// bar. It does not end by itself within an hour.

#include "Tests/Support/GameDriver.h"

namespace test {

inline constexpr int kFullLevelIndex = 0;

/// Before the game starts: makes it the only level, and stores a player.
void InstallFullLevel(const GameDriver& game);

/// On a board at rest: lays out eight bonuses, two of each kind, and fires the one that sets off the others.
void FireBonusChain(TavrinBoard& board);

} // namespace test
