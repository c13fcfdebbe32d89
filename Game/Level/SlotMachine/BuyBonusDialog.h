#pragma once

#include "Core/Widget/Dialog.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Shell/Widgets/TavrinButton.h"

class BuyableSlot;

/// The offer of the fifth slot: a small frame above the level, owned by the slot, that goes when it loses the focus.
class BuyBonusDialog final : public widget::Dialog, public widget::ButtonListener {
public:
    /// The layout is the level's, and is needed until Build is over.
    BuyBonusDialog(BuyableSlot& slot, file::ImageContainer& layout, int price)
        : mSlot(slot), mLayout(layout), mPrice(price) {}

    LFResultEnum Build() override;
    /// Its hint follows the crystals that the player has now.
    LFResultEnum Open();
    LFResultEnum Close() override;

    LFResultEnum OnClick(widget::Button& button) override;
    const std::u16string& GetHint() const { return mHint->GetText(); }

private:
    LFResultEnum OnLostFocus() override { return Close(); }

    LFResultEnum BuildButton();
    LFResultEnum AddButtonText(std::u16string_view box, std::u16string_view text, LayerFactory::CreatedText& created);
    LFResultEnum AddParagraph(std::u16string_view box, std::u16string_view text, LayerFactory::CreatedText& created);
    bool CanAfford() const;

    BuyableSlot& mSlot;
    file::ImageContainer& mLayout;
    int mPrice;
    LayerFactory::CreatedImage mPanel;
    TavrinButton mBuyButton;
    LayerFactory::CreatedImage mGem;
    LayerFactory::CreatedText mCaption;
    LayerFactory::CreatedText mPriceText;
    LayerFactory::CreatedText mTitle;
    LayerFactory::CreatedText mHint;
};
