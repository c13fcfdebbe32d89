#pragma once

#include <array>
#include <span>
#include <string_view>

/// Time stands for moves in a moves level.
enum class SlotSymbol { Time, Luck, Score, Crystal };
constexpr std::array kSlotSymbols = {SlotSymbol::Time, SlotSymbol::Luck, SlotSymbol::Score, SlotSymbol::Crystal};

/// The symbols go round a reel in their order.
constexpr SlotSymbol SymbolAt(int reelValue) {
    return kSlotSymbols[static_cast<std::size_t>(reelValue) % kSlotSymbols.size()];
}

/// Two layers of the level's layout.
struct SymbolLayers {
    std::u16string_view icon;
    std::u16string_view paysInto;
};

constexpr SymbolLayers LayersOf(SlotSymbol symbol) {
    constexpr SymbolLayers kLayers[] = {
        {u"slot/icons/time_ico", u"timer/timer_back"},
        {u"slot/icons/luck_ico", u"quests/quests_back"},
        {u"slot/icons/score_ico", u"time_score/score_back"},
        {u"slot/icons/gem_ico", u"time_score/score_back"},
    };
    return kLayers[static_cast<std::size_t>(symbol)];
}

class ShuffleListener {
public:
    /// One symbol for each reel.
    virtual void OnSlotResult(std::span<const SlotSymbol> symbols) = 0;

protected:
    ~ShuffleListener() = default;
};
