/*
 * Runs the upgrade shop: it shows the offer for the upgrade in the middle of the carousel and
 * takes crystals for its next level. The carousel reports its middle icon through ShowBonus on
 * each of its updates, and a change there, a purchase or a changed crystal count leads to Refresh.
 * Refresh rereads the player's progress and rewrites the display, so the dialog keeps no levels or
 * prices of its own. The labels and indicators must exist before the first Refresh, which is why
 * Build calls it near its end.
 */
#include "Game/Menus/Upgrades/UpgradeDialog.h"

#include "Core/Base/StringFormat.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/SoundBank.h"

#include <utility>

namespace {

using LayerFactory::GuiText;
using render::HorizontalAnchor;

constexpr float kIndicatorDistance = 29.0f;

/// Nothing at the last level.
std::optional<int> PriceOfNextStep(UpgradeKind kind) {
    const int level = Services().progress->GetUpgradeLevel(kind);
    // Costs are looked up by the level to be reached: at level 2 this asks for the cost of level
    // 3.
    return level < kMaxUpgradeLevel ? std::optional(Services().config->GetUpgrades().GetCost(kind, level + 1))
                                    : std::nullopt;
}

// No price means the last level, which cannot be bought.
bool CanPay(std::optional<int> price) {
    return price && *price <= Services().progress->GetCrystals();
}

} // namespace

LFResultEnum UpgradeDialog::Build() {
    LF_TRY(OpenLayout(u"upgrade"));
    LF_TRY(AddPictures({u"tale"}));
    LF_TRY(AddImageLayer(u"price_icon", gui::HitMode::None, nullptr, &mPriceIcon));
    LF_TRY(mPager.Init(*GetLayout(), *GetLayer()));
    LF_TRY(BuildTexts());
    LF_TRY(mCarousel.Init(*GetLayout()));
    LF_TRY(AddChild(mCarousel));
    LF_TRY(AddButton(mDoneButton, *this, u"done"));
    LF_TRY(AddButton(mPlusButton, *this, u"level", u"plus_"));
    LF_TRY(BuildLevelIndicators());
    Refresh();
    // An update of zero seconds places the icons and reports the one in the middle, so the offer
    // is filled in before time starts to run.
    return mCarousel.Update(0.0f);
}

LFResultEnum UpgradeDialog::BuildTexts() {
    const GameFonts& fonts = *Services().fonts;
    LF_TRY(AddLabel(u"menu_title", GuiText(u"LevelSelectUpgrades"), fonts.large));
    LF_TRY(AddLabel(u"bonus_title_txt", u"", fonts.medium, HorizontalAnchor::Center, &mBonusTitle));
    LF_TRY(AddLabel(u"bonus_txt", u"", fonts.small, HorizontalAnchor::Center, &mDescription));
    LF_TRY(AddLabel(u"player_coins_txt", GuiText(u"PlayerCoinsText"), fonts.medium));
    LF_TRY(AddLabel(u"player_coins", u"", fonts.medium, HorizontalAnchor::Center, &mCrystals));
    LF_TRY(AddLabel(u"bonus_cost", u"", fonts.medium, HorizontalAnchor::Left, &mPrice));
    return AddLabel(u"bonus_price_txt", u"", fonts.small, HorizontalAnchor::Center, &mPriceLabel);
}

LFResultEnum UpgradeDialog::BuildLevelIndicators() {
    LF_TRY(AddPictures({u"level/level_back"}));
    float shift = 0.0f;
    for (layer::ImageLayer*& indicator : mLevelIndicators) {
        LF_TRY(AddImageLayer(u"level/full", gui::HitMode::None, nullptr, &indicator));
        // Each indicator starts at the same layout position, so the shifts 0, 29, 58 and so on
        // spread them into a row.
        indicator->SetX(indicator->GetX() + shift);
        indicator->SetVisible(false);
        shift += kIndicatorDistance;
    }
    return LFResultEnum::Ok;
}

LFResultEnum UpgradeDialog::OnShown() {
    LF_TRY(TavrinDialog::OnShown());
    ShowBonusTutorial();
    return LFResultEnum::Ok;
}

LFResultEnum UpgradeDialog::OnClick(widget::Button& button) {
    if (&button == &mPlusButton) {
        Buy();
        return LFResultEnum::Ok;
    }
    DialogNavigator& navigator = *Services().navigator;
    // Any button but plus counts as Done.
    return mReturnLevel ? navigator.OpenLevelStart(*mReturnLevel, this) : navigator.OpenLevelSelect(this);
}

void UpgradeDialog::ShowBonus(std::optional<UpgradeKind> kind) {
    // The exchange stores the new kind before Refresh reads mSelected, and returns the old one, so
    // the repeated reports of an unchanged kind cost no redraw.
    if (std::exchange(mSelected, kind) != kind) {
        Refresh();
    }
}

void UpgradeDialog::Buy() {
    // Refresh leaves the plus button as it was when nothing is selected, so a click can arrive
    // between two icons.
    if (!mSelected) {
        return;
    }
    // The price is taken before the level rises; asking again afterwards would give the cost of
    // the step after this one.
    if (const std::optional<int> price = PriceOfNextStep(*mSelected); CanPay(price)) {
        PlayerProgress& progress = *Services().progress;
        SoundBank::Instance().PlayKeepVolume(u"upgrade_increase");
        {
            // Both changes fall within the batch's scope, which closes before Refresh reads the
            // progress back.
            const PlayerProgress::Batch purchase(progress);
            progress.SetUpgradeLevel(*mSelected, progress.GetUpgradeLevel(*mSelected) + 1);
            progress.SetCrystals(progress.GetCrystals() - *price);
        }
        Refresh();
    }
}

LFResultEnum UpgradeDialog::Update(float /*seconds*/) {
    // A spin that outlasted its level may still pay crystals.
    if (mShownCrystals != Services().progress->GetCrystals()) {
        Refresh();
    }
    return LFResultEnum::Ok;
}

void UpgradeDialog::Refresh() {
    mShownCrystals = Services().progress->GetCrystals();
    mCrystals->SetText(base::Format(u"%d", mShownCrystals));
    for (layer::TextLayer* text : {mBonusTitle, mDescription, mPrice}) {
        text->SetText(u"");
    }
    if (mSelected) {
        ShowOffer(*mSelected);
    }
}

void UpgradeDialog::ShowOffer(UpgradeKind kind) {
    const int level = Services().progress->GetUpgradeLevel(kind);
    const std::optional<int> price = PriceOfNextStep(kind);
    mBonusTitle->SetText(GuiText(base::Format(u"LevelSelectBonusTitle%d", static_cast<int>(kind))));
    mDescription->SetText(GuiText(base::Format(u"LevelSelectBonus%d_%d", static_cast<int>(kind), level)));
    // An empty optional compares less than any number, so at the last level the test is false and
    // *price is not evaluated.
    mPrice->SetText(price > 0 ? base::Format(u"%d", *price) : u"");
    mPriceLabel->SetText(GuiText(price ? u"BonusPriceText" : u"FullBonusPriceText"));
    mPriceIcon->SetVisible(price.has_value());
    mPlusButton.SetVisible(CanPay(price));
    for (std::size_t i = 0; i < mLevelIndicators.size(); ++i) {
        // At level 2, indicators 0 and 1 are lit and the rest are hidden.
        mLevelIndicators[i]->SetVisible(std::cmp_less(i, level));
    }
    mPager.ShowPageOf(kind);
}
