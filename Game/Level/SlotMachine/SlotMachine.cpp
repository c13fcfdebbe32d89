/*
 * Charges one slot per chip colour, spins the reels once every slot is full and hands the symbols
 * to the listener. OnChip() leads to Spin(), which draws the symbols; the last OnReelStopped()
 * fires the prize icons, and the first OnPrizeLanded() reports the symbols and makes the machine
 * idle again. The length of mSymbols tells how many columns take part in the current spin, so a
 * change to mReelCount waits for the next one. Init() has to come first, since it creates the
 * layers that the other methods use.
 */
#include "Game/Level/SlotMachine/SlotMachine.h"

#include "Core/Base/Math/Random.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"
#include "Game/Shell/SoundBank.h"

#include <algorithm>

namespace {

using EffectState = StandingEffect::Emitter::State;

constexpr std::array kSlotColors = {ChipColor::Green, ChipColor::Yellow, ChipColor::Blue, ChipColor::Red};
constexpr float kFlashSeconds = 0.5f;

} // namespace

LFResultEnum SlotMachine::Init(file::ImageContainer& layout, layer::Layer& hud) {
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        LF_TRY(mSlots[i].Init(layout, hud, kSlotColors[i]));
    }
    mFifthSlot =
        std::make_unique<BuyableSlot>(layout, mLevelIndex, base::MakeDelegate(this, &SlotMachine::OnSlotBought));
    LF_TRY(mFifthSlot->Init(hud));

    LF_TRY(LayerFactory::CreateImage(layout, u"slot/frames/frame_5", &hud, mFrame));
    LF_TRY(LayerFactory::CreateImage(layout, u"slot/frames/middle_frame_5", &hud, mFlashFrame));
    mFrame->SetHitTestEnabled(false);
    mFlashFrame->SetHitTestEnabled(false);
    mFlashFrame->SetVisible(false);
    mFlashFrame->AddChild(mSparks);

    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        LF_TRY(
            InitColumn(layout, mColumns[i], i < mSlots.size() ? mSlots[i].GetBackLayer() : mFifthSlot->GetBackLayer()));
    }
    // A slot that is already bought raises mReelCount from 4 to 5 here, so that the first spin has
    // all five reels.
    if (mFifthSlot->IsBought()) {
        OnSlotBought();
    }
    EmptySlots();
    return LFResultEnum::Ok;
}

LFResultEnum SlotMachine::InitColumn(file::ImageContainer& layout, Column& column, layer::Layer& slotBack) {
    LF_TRY(column.reel.Init(layout, slotBack, base::MakeDelegate(this, &SlotMachine::OnReelStopped)));
    return column.prize.Init(layout, *mFrame, slotBack, base::MakeDelegate(this, &SlotMachine::OnPrizeLanded));
}

void SlotMachine::OnChip(ChipColor color, int amount) {
    for (ColorSlot& slot : mSlots) {
        if (slot.GetColour() == color) {
            slot.Add(amount);
        }
    }
    if (std::all_of(mSlots.begin(), mSlots.end(), [](const ColorSlot& slot) { return slot.IsFull(); })) {
        Spin();
    }
}

void SlotMachine::Spin() {
    mIdle = false;
    mStoppedReels = 0;
    mFifthSlot->SetEnabled(false);
    mSymbols.clear();
    for (Column& column : mColumns) {
        // Drawn for the fifth reel too, so that buying it does not change what the other four show.
        const int value = math::RandomIntInRange({ShuffleAnimator::kLowestValue, ShuffleAnimator::kHighestValue});
        // The growing mSymbols counts the columns: with four reels the fifth draw fails this test
        // and is dropped. SetSymbol() also calls off an icon still flying from an earlier spin, so
        // that flight can't report a result.
        if (mSymbols.size() < mReelCount) {
            column.prize.SetSymbol(mSymbols.emplace_back(SymbolAt(value)));
            column.reel.Spin(value);
        }
    }
    SoundBank::Instance().PlayKeepVolume(u"shuffle_start");

    for (ColorSlot& slot : mSlots) {
        slot.Hide();
    }
    // Emptied now and not at the result, so that chips collected during the spin charge the next
    // one.
    EmptySlots();
    mFlashFrame->SetVisible(true);
    mFlashFrame->SetAlpha(1.0f);
}

void SlotMachine::Update(float seconds) {
    for (Column& column : mColumns) {
        column.reel.Update(seconds);
    }
    // The icons are fired together and take equally long, so the first column's lands first. Its
    // callback stops the others, whose updates then only run their flashes.
    for (Column& column : mColumns) {
        column.prize.Update(seconds);
    }
    mSparks.Update(seconds);
    mFifthSlot->Update(seconds);
    UpdateFlash(seconds);
}

void SlotMachine::EmptySlots() {
    const int upgradeLevel = Services().progress->GetUpgradeLevel(UpgradeKind::SlotMachine);
    for (ColorSlot& slot : mSlots) {
        slot.SetCapacity(Services().config->GetUpgrades().GetValue(UpgradeKind::SlotMachine, upgradeLevel));
    }
}

// Fades from 1 to 0 in half a second once the last reel stops: a frame of 0.1 s takes off 0.2.
// After a result the two counts stay equal, so mIdle is needed to end the fade.
void SlotMachine::UpdateFlash(float seconds) {
    if (!mIdle && mStoppedReels == mSymbols.size()) {
        mFlashFrame->SetAlpha(std::max(0.0f, mFlashFrame->GetAlpha() - seconds / kFlashSeconds));
    }
}

void SlotMachine::OnReelStopped(ShuffleAnimator& /*reel*/) {
    SoundBank::Instance().PlayKeepVolume(u"shuffle_end");
    // With four symbols the first three stops return here and the fourth launches the icons.
    if (++mStoppedReels < mSymbols.size()) {
        return;
    }
    mSparks.SetState(EffectState::Playing);
    for (Column& column : GetSpinningColumns()) {
        column.reel.FadeOut();
        column.prize.Fire();
    }
    for (ColorSlot& slot : mSlots) {
        slot.Show();
    }
}

void SlotMachine::OnPrizeLanded() {
    // All icons fly at once, so the first to land ends the flight of every one.
    for (ColorSlot& slot : mSlots) {
        slot.Show();
    }
    mFlashFrame->SetVisible(false);
    for (Column& column : GetSpinningColumns()) {
        column.reel.Hide();
        column.prize.Vanish();
    }
    // IsIdle() still answers false while the listener runs.
    mListener.OnSlotResult(mSymbols);
    mSparks.SetState(EffectState::Interrupting);
    mFifthSlot->SetEnabled(true);
    mIdle = true;
}
