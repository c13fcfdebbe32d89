/*
 * Builds and runs the small dialog that offers a slot for crystals. Build makes the layers once;
 * Open then picks the hint and adds the frame, and a click on the button hands over to the slot's
 * Buy, which closes the dialog again. The dialog compares price and balance but leaves the payment
 * to the slot.
 */
#include "Game/Level/SlotMachine/BuyBonusDialog.h"

#include "Core/Base/StringFormat.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Level/SlotMachine/BuyableSlot.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"

using LayerFactory::GuiText;

LFResultEnum BuyBonusDialog::Build() {
    LF_TRY(LayerFactory::CreateImage(mLayout, u"slot/frame_back", GetLayer(), mPanel));
    LF_TRY(BuildButton());
    LF_TRY(AddParagraph(u"slot/buy_txt", GuiText(u"BuyThisSlot"), mTitle));
    return AddParagraph(u"slot/slot_tips_txt", u"", mHint);
}

LFResultEnum BuyBonusDialog::BuildButton() {
    base::ImageInfo face;
    LF_TRY(LayerFactory::FindLayer(mLayout, u"slot/buy/in", face));
    LF_TRY(mBuyButton.InitFromGroup(mLayout, u"slot/buy"));
    // Children of the button are placed relative to its centre, while the layout gives board
    // positions; this centre is what converts them.
    const math::Vector3 center = LayerFactory::WholeCenter(face.rect);

    LF_TRY(LayerFactory::CreateImage(mLayout, u"slot/gem", &mBuyButton, mGem));
    mGem->SetHitTestEnabled(false);
    mGem->SetX(mGem->GetX() - center.x);
    // The height follows from the two sizes alone: a gem 40 high on a face 60 high gets 20 - 30 =
    // -10.
    mGem->SetY(mGem.info.rect.height / 2 - face.rect.height / 2);

    LF_TRY(AddButtonText(u"slot/text_on_but", GuiText(u"OnlyText"), mCaption));
    LF_TRY(AddButtonText(u"slot/slot_cost", base::Format(u"%d", mPrice), mPriceText));
    // AddButtonText leaves the texts at their layout positions, so they are shifted only after
    // both exist.
    mCaption->SetPosition(mCaption->GetPosition() - center);
    mPriceText->SetPosition(mPriceText->GetPosition() - center);

    mBuyButton.SetButtonListener(this);
    return AddChild(mBuyButton);
}

LFResultEnum BuyBonusDialog::AddButtonText(std::u16string_view box, std::u16string_view text,
                                           LayerFactory::CreatedText& created) {
    constexpr float kScale = 0.75f;
    LF_TRY(LayerFactory::CreateText(mLayout, box, text, &mBuyButton, created));
    LayerFactory::CenterText(*created, created.info.rect);
    created->SetScaleXY(kScale);
    return LFResultEnum::Ok;
}

LFResultEnum BuyBonusDialog::AddParagraph(std::u16string_view box, std::u16string_view text,
                                          LayerFactory::CreatedText& created) {
    LF_TRY(LayerFactory::CreateText(mLayout, box, text, GetLayer(), created));
    LayerFactory::CenterText(*created, created.info.rect);
    // Set once here, because Open replaces only the hint's text.
    created->EditSettings().wrapWidth = created.GetRect().width;
    return LFResultEnum::Ok;
}

LFResultEnum BuyBonusDialog::Open() {
    // Chosen at each opening, as the balance may have changed since the last one.
    mHint->SetText(GuiText(CanAfford() ? u"SlotWithGems" : u"SlotNoGems"));
    return Services().frames->AddFrame(*this, widget::FrameMode::AboveScreens, widget::Focus::Take,
                                       widget::When::Deferred);
}

LFResultEnum BuyBonusDialog::Close() {
    // A purchase and a lost focus both lead here, so the dialog may have no manager; that counts
    // as success. The frame is kept because it is a member of the slot.
    widget::FrameManager* manager = GetPresentOrFutureManager();
    return manager != nullptr ? manager->RemoveFrame(*this, widget::Disposal::Keep, widget::When::Now)
                              : LFResultEnum::Ok;
}

LFResultEnum BuyBonusDialog::OnClick(widget::Button& /*button*/) {
    // Buy takes the price without comparing it to the balance, so the comparison has to come
    // first. With too few crystals a click does nothing and the offer stays open.
    return CanAfford() ? mSlot.Buy() : LFResultEnum::Ok;
}

bool BuyBonusDialog::CanAfford() const {
    return Services().progress->GetCrystals() >= mPrice;
}
