/*
 * Shows a slot under an overlay until it is bought, and carries out the purchase. A press and
 * release on the overlay make Buyer open the offer, whose button calls Buy. Buy records the
 * purchase before it changes what is shown, tells the owner through the delegate and closes the
 * offer last.
 */
#include "Game/Level/SlotMachine/BuyableSlot.h"

#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"

#include <utility>

LFResultEnum Buyer::OnMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    mPressed = true;
    return LFResultEnum::Ok;
}

LFResultEnum Buyer::OnMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    // The press is used up even while disabled, so it cannot open the offer on a later release.
    return std::exchange(mPressed, false) && mEnabled ? mOffer.Open() : LFResultEnum::Ok;
}

// The offer gets this slot before it is fully built, which works because its constructor only
// stores the reference.
BuyableSlot::BuyableSlot(file::ImageContainer& layout, int levelIndex, BoughtCall bought)
    : mLayout(layout), mLevelIndex(levelIndex), mBought(std::move(bought)),
      mOffer(*this, layout, GameConfig::GetSlotPrice()) {}

LFResultEnum BuyableSlot::Init(layer::Layer& parent) {
    constexpr float kSparkleLift = 10.0f;
    LF_TRY(LayerFactory::CreateImage(mLayout, u"slot/colors/purple/purple_back", &parent, mBack));
    LF_TRY(LayerFactory::CreateImage(mLayout, u"slot/buy_slot/slot_buy_back", &mOverlay, mOverlayBack));
    LF_TRY(LayerFactory::CreateImage(mLayout, u"slot/buy_slot/slot_buy", &mOverlay, mOverlaySign));
    mOverlayBack->SetHitTestEnabled(false);
    mOverlaySign->SetHitTestEnabled(false);
    mOverlay.SetRect(mOverlayBack.GetRect());
    mOverlay.SetHitTestListener(&mBuyer);
    mOverlay.SetVisible(!IsBought());
    parent.AddChild(mOverlay);

    mSparkle.SetPosition({mOverlayBack->GetWidth() / 2, mOverlayBack->GetHeight() / 2 - kSparkleLift});
    mOverlayBack->AddChild(mSparkle);
    if (!IsBought()) {
        mSparkle.SetState(StandingEffect::Emitter::State::Playing);
    }
    return mOffer.Build();
}

bool BuyableSlot::IsBought() const {
    return Services().progress->IsSlotBought(mLevelIndex);
}

LFResultEnum BuyableSlot::Buy() {
    // A repeated call must not charge a second time.
    if (IsBought()) {
        return LFResultEnum::Ok;
    }
    PlayerProgress& progress = *Services().progress;
    {
        // The payment and the bought slot belong to one batch, and the braces end it before the
        // delegate runs.
        const PlayerProgress::Batch purchase(progress);
        progress.SetCrystals(progress.GetCrystals() - GameConfig::GetSlotPrice());
        progress.AddBoughtSlot(mLevelIndex);
    }
    mOverlay.SetVisible(false);
    mSparkle.SetState(StandingEffect::Emitter::State::Interrupting);
    mBought->Invoke();
    return mOffer.Close();
}
