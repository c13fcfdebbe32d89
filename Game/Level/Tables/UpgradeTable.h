#pragma once

#include "Core/Base/Result.h"

#include <array>
#include <vector>

class TableRow;

namespace data {
class GameData;
}

enum class UpgradeKind { Time, Lightning, ChainedLightning, Bomb, ChainedBomb, SlotMachine, Luck };
constexpr int kUpgradeKindCount = 7;
constexpr int kMaxUpgradeLevel = 5;

/// What each upgrade costs and gives at the levels 0 (not upgraded) to kMaxUpgradeLevel.
class UpgradeTable {
public:
    LFResultEnum Load(const data::GameData& sheets);

    /// The crystals for the step up to that level.
    int GetCost(UpgradeKind kind, int level) const { return At(kind, level).cost; }
    /// The moves that Time adds, the reach of Lightning and Bomb, and the capacity of the SlotMachine's slots.
    int GetValue(UpgradeKind kind, int level) const { return At(kind, level).value; }
    /// The seconds that Time adds, and the value of Luck.
    float GetFloatValue(UpgradeKind kind, int level) const { return At(kind, level).floatValue; }
    /// The reach of each blast of a chained bonus.
    const std::vector<int>& GetList(UpgradeKind kind, int level) const { return At(kind, level).list; }

private:
    struct Step {
        int cost = 0;
        int value = 0;
        float floatValue = 0.0f;
        std::vector<int> list;
    };

    const Step& At(UpgradeKind kind, int level) const {
        return mSteps[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)];
    }
    LFResultEnum ReadRow(const TableRow& row);

    std::array<std::array<Step, kMaxUpgradeLevel + 1>, kUpgradeKindCount> mSteps;
};
