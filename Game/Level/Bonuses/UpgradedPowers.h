#pragma once

#include "Game/Level/Rules/BonusTargets.h"

class GameConfig;
class PlayerProgress;

/// The powers of the four bonuses at the player's upgrade levels.
BonusPowers UpgradedPowers(const GameConfig& config, const PlayerProgress& progress);
