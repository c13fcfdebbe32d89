#pragma once

// The game's fixed tables, read once from "data/levels.xml" and "data/game.xml", and the rules that turn their rows
// into play. A table that could not be played is refused, with its row and column in the log.

#include "Game/Level/Tables/LevelInfo.h"
#include "Game/Level/Tables/SlotPrizeTable.h"
#include "Game/Level/Tables/UpgradeTable.h"

class PlayerProgress;

namespace tinyxml2 {
class XMLDocument;
}

class GameConfig {
public:
    LFResultEnum Load(const data::GameData& sheets, const tinyxml2::XMLDocument& gameDocument);

    /// Null for a level that the table lacks.
    const LevelInfo* FindLevel(int levelIndex) const;
    const UpgradeTable& GetUpgrades() const { return mUpgrades; }
    const SlotPrizeTable& GetSlotPrizes() const { return mSlotPrizes; }
    /// The stars of a chapter that open the next.
    int GetStarsToUnlockCluster() const { return mStarsToUnlockCluster; }

    /// The crystals that the slot machine's fifth slot costs.
    static constexpr int GetSlotPrice() { return 5; }
    /// The colours of a starting level, with those left to chance drawn.
    static std::vector<ChipColor> BuildColourList(const LevelInfo& level);
    /// Records stars that beat the level's best and returns the crystals that they earn, for the caller to pay.
    static int AwardLevelStars(PlayerProgress& progress, int levelIndex, int stars);

private:
    static LFResultEnum ParseLevel(const TableRow& row, LevelInfo& level);
    LFResultEnum AddLevel(const TableRow& row);
    void PropagateFigureKind(FigureKind figure, QuestKind quest);
    LFResultEnum ReadUnlockThreshold(const tinyxml2::XMLDocument& gameDocument);

    std::vector<LevelInfo> mLevels;
    UpgradeTable mUpgrades;
    SlotPrizeTable mSlotPrizes;
    int mStarsToUnlockCluster = 35;
};
