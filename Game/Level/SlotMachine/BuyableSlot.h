/*
 * A slot that is locked behind an offer, and the listener that opens that offer. BuyableSlot owns
 * both the dialog and the listener; clicks pass from the overlay to Buyer, on to the dialog and
 * back to Buy.
 */
#pragma once

#include "Core/Layer/RectHitLayer.h"
#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Level/SlotMachine/BuyBonusDialog.h"

/// Opens the offer when the unbought slot is clicked.
class Buyer final : public layer::HitTestListener {
public:
    explicit Buyer(BuyBonusDialog& offer) : mOffer(offer) {}

    void SetEnabled(bool enabled) { mEnabled = enabled; }

    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseUp(const math::Vector3& point, input::MouseButton button) override;

private:
    BuyBonusDialog& mOffer;
    bool mPressed = false;
    bool mEnabled = true;
};

/// The purple fifth slot, which crystals buy for one level, for good.
class BuyableSlot {
public:
    using BoughtCall = base::SharedPtr<base::Delegate0<void>>;

    BuyableSlot(file::ImageContainer& layout, int levelIndex, BoughtCall bought);

    LFResultEnum Init(layer::Layer& parent);

    bool IsBought() const;
    // The caller must have checked the balance. Does nothing if the slot is bought already.
    LFResultEnum Buy();
    /// Whether a click opens the offer.
    void SetEnabled(bool enabled) { mBuyer.SetEnabled(enabled); }
    void Update(float seconds) { mSparkle.Update(seconds); }

    // Only after Init, which creates the layer.
    layer::ImageLayer& GetBackLayer() const { return *mBack; }

private:
    // Read by Init and by the offer's Build, which Init calls, so it must live until then.
    file::ImageContainer& mLayout;
    int mLevelIndex;
    BoughtCall mBought;
    LayerFactory::CreatedImage mBack;
    layer::RectHitLayer mOverlay;
    LayerFactory::CreatedImage mOverlayBack;
    LayerFactory::CreatedImage mOverlaySign;
    StandingEffect mSparkle{"flash_00", StandingEffect::Emitter::LoopMode::Loop};
    BuyBonusDialog mOffer;
    // Borrows mOffer; declared after it, so it is destroyed first.
    Buyer mBuyer{mOffer};
};
