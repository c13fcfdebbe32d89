#pragma once

// Four colour slots that collected chips charge. When all are full the reels spin, their symbols fly to the panels
// that they pay into, and the listener is told the result. Slots that fill again in mid-spin start a new spin, and the
// old one never pays. A fifth reel, once bought, joins at the next spin.

#include "Game/Level/SlotMachine/BuyableSlot.h"
#include "Game/Level/SlotMachine/ColorSlot.h"
#include "Game/Level/SlotMachine/ShuffleAnimator.h"
#include "Game/Level/SlotMachine/SlotPrizeIcon.h"

class SlotMachine {
public:
    SlotMachine(ShuffleListener& listener, int levelIndex) : mListener(listener), mLevelIndex(levelIndex) {}

    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& hud);

    void OnChip(ChipColor color, int amount);
    void Spin();
    void Update(float seconds);

    /// False from a spin's start to its result.
    bool IsIdle() const { return mIdle; }
    std::span<const ColorSlot> GetSlots() const { return mSlots; }
    /// Of the last spin, one for each of its reels.
    std::span<const SlotSymbol> GetSymbols() const { return mSymbols; }
    const SlotPrizeIcon& GetPrizeIcon(std::size_t reel) const { return mColumns.at(reel).prize; }

private:
    struct Column {
        ShuffleAnimator reel;
        SlotPrizeIcon prize;
    };

    LFResultEnum InitColumn(file::ImageContainer& layout, Column& column, layer::Layer& slotBack);
    std::span<Column> GetSpinningColumns() { return std::span(mColumns).first(mSymbols.size()); }
    void EmptySlots();
    void UpdateFlash(float seconds);

    void OnSlotBought() { mReelCount = mColumns.size(); }
    void OnReelStopped(ShuffleAnimator& reel);
    void OnPrizeLanded();

    ShuffleListener& mListener;
    int mLevelIndex;
    std::array<ColorSlot, kChipColorCount> mSlots;
    std::unique_ptr<BuyableSlot> mFifthSlot;
    LayerFactory::CreatedImage mFrame;
    LayerFactory::CreatedImage mFlashFrame;
    StandingEffect mSparks{"slot", StandingEffect::Emitter::LoopMode::Sustain};
    std::array<Column, kChipColorCount + 1> mColumns;

    std::size_t mReelCount = kChipColorCount;
    std::vector<SlotSymbol> mSymbols;
    std::size_t mStoppedReels = 0;
    bool mIdle = true;
};
