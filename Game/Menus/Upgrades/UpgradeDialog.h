#pragma once

#include "Game/Menus/Upgrades/BonusPager.h"
#include "Game/Menus/Upgrades/UpgradeWidget.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"

/// The shop in which crystals buy upgrades. It describes, and sells, the one in the middle of its carousel.
class UpgradeDialog final : public TavrinDialog, public widget::ButtonListener {
public:
    UpgradeDialog() : TavrinDialog("UpgradeDialog") {}

    /// Done then leads to that level's start dialog rather than to the level select.
    void SetReturnLevel(int levelIndex) { mReturnLevel = levelIndex; }

    LFResultEnum Build() override;
    LFResultEnum OnShown() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Update(float seconds) override;

    /// Nothing while no icon stands in the middle.
    void ShowBonus(std::optional<UpgradeKind> kind);
    /// Only what is selected, is not at its last level, and can be paid for.
    void Buy();

private:
    LFResultEnum BuildTexts();
    LFResultEnum BuildLevelIndicators();
    void Refresh();
    void ShowOffer(UpgradeKind kind);

    UpgradeWidget mCarousel{*this};
    BonusPager mPager;
    TavrinButton mDoneButton;
    TavrinButton mPlusButton;
    layer::ImageLayer* mPriceIcon = nullptr;
    std::array<layer::ImageLayer*, kMaxUpgradeLevel> mLevelIndicators = {};
    layer::TextLayer* mBonusTitle = nullptr;
    layer::TextLayer* mDescription = nullptr;
    layer::TextLayer* mCrystals = nullptr;
    layer::TextLayer* mPrice = nullptr;
    layer::TextLayer* mPriceLabel = nullptr;
    std::optional<UpgradeKind> mSelected;
    std::optional<int> mReturnLevel;
    int mShownCrystals = 0;
};
