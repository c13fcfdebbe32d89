/*
 * Looks up the power of each bonus in the upgrade table at the player's level for that kind. The
 * result is a snapshot, so it must be asked for again after an upgrade.
 */
#include "Game/Level/Bonuses/UpgradedPowers.h"

#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"

BonusPowers UpgradedPowers(const GameConfig& config, const PlayerProgress& progress) {
    const UpgradeTable& upgrades = config.GetUpgrades();
    // The plain bonuses have a single value, the chained ones a list.
    const auto value = [&](UpgradeKind kind) { return upgrades.GetValue(kind, progress.GetUpgradeLevel(kind)); };
    const auto list = [&](UpgradeKind kind) { return upgrades.GetList(kind, progress.GetUpgradeLevel(kind)); };
    return {.bomb = value(UpgradeKind::Bomb),
            .lightning = value(UpgradeKind::Lightning),
            .chainedBomb = list(UpgradeKind::ChainedBomb),
            .chainedLightning = list(UpgradeKind::ChainedLightning)};
}
