/*
 * Declares the dialog that shows levels in a grid of kLevelsPerChapter buttons, with a chapter
 * header, two paging arrows and buttons for the menu and the upgrades. The grid and the header
 * change at different moments, so the class keeps two chapter numbers and a fade value between
 * them.
 */
#pragma once

#include "Game/Level/Tables/LevelInfo.h"
#include "Game/Menus/LevelSelect/ClusterLock.h"
#include "Game/Menus/LevelSelect/LevelButton.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"
#include "Game/Shell/Widgets/ButtonWithHide.h"

/// The levels of one chapter at a time. The arrows change the grid at once; the header fades out, changes, and fades
/// in.
class LevelSelectDialog final : public TavrinDialog, public widget::ButtonListener {
public:
    LevelSelectDialog();

    LFResultEnum Build() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Update(float seconds) override;

    /// The chapter that the grid shows.
    int GetChapter() const { return mTargetChapter; }
    // The position counts from 0 to kLevelsPerChapter - 1 and is not checked. The array starts out
    // with null pointers, so the button must have been created before this call.
    const LevelButton& GetLevelButton(int position) const { return *mLevelButtons[static_cast<std::size_t>(position)]; }

private:
    LFResultEnum BuildChapterHeader();
    LFResultEnum BuildButtons();
    LFResultEnum SetImageFromLayer(layer::ImageLayer& layer, std::u16string_view name);
    LFResultEnum ShowChapterHeader();
    LFResultEnum ShowLevelButtons(int chapter, std::optional<LevelButton::Side> slideFrom);
    math::Vector2 GetGridStep() const;
    LFResultEnum TurnPage(int step);
    LFResultEnum UpdateHeader(float seconds);

    // Neither chapter number has a default here, so the constructor has to set both.
    int mShownChapter;
    int mTargetChapter;
    float mHeaderFade = 1.0f;

    layer::Layer mHeader;
    layer::ImageLayer mChapterPicture;
    layer::ImageLayer mTitlePlate;
    layer::ImageLayer mStarIcon;
    LayerFactory::CreatedText mChapterTitle;
    LayerFactory::CreatedText mStarCount;

    TavrinButton mMenuButton;
    TavrinButton mUpgradesButton;
    ButtonWithHide mLeftArrow;
    ButtonWithHide mRightArrow;

    LevelButtonTemplate mTemplates;
    layer::Layer mGrid;
    std::array<std::unique_ptr<LevelButton>, kLevelsPerChapter> mLevelButtons;
    ClusterLock mLock;
};
