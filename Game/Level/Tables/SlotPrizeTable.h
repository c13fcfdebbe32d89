#pragma once

#include "Core/Base/Result.h"

#include <array>
#include <map>
#include <string>

namespace data {
class GameData;
}

/// The slot machine's prizes. Index k holds the prize for k + 1 equal symbols.
class SlotPrizeTable {
public:
    LFResultEnum Load(const data::GameData& sheets);

    /// 0 for a name or an index that the table lacks.
    int Get(std::u16string_view name, int index) const;

    int GetCrystals(int index) const { return Get(u"crystall", index); }
    int GetScore(int index) const { return Get(u"score", index); }
    int GetMoves(int index) const { return Get(u"moves", index); }
    float GetTime(int index) const { return static_cast<float>(Get(u"time", index)); }
    int GetLuck(int index) const { return Get(u"luck", index); }
    int GetLuckScore(int index) const { return Get(u"luck_score", index); }

private:
    static constexpr int kMostEqualSymbols = 5;

    std::map<std::u16string, std::array<int, kMostEqualSymbols>, std::less<>> mPrizes;
};
