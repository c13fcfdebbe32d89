/*
 * Runs the choice of a level: a grid of buttons, a header with the chapter's title, picture and
 * stars, a veil for locked chapters and arrows to turn the pages. Two chapters are tracked. A page
 * turn changes mTargetChapter and replaces the buttons at once, while the header still shows
 * mShownChapter; UpdateHeader fades it out, lets it catch up and fades it in again.
 */
#include "Game/Menus/LevelSelect/LevelSelectDialog.h"

#include "Core/Base/StringFormat.h"
#include "Core/Gui/LayoutLayers.h"
#include "Game/Level/Easing.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

namespace {

using LayerFactory::GuiText;

constexpr int kLastChapter = kChapterCount - 1;
constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kLockFadeSeconds = 0.25f;
constexpr float kHeaderFadePerSecond = 4.0f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDelaySecondsPerColumn = 0.3f / kColumns;
constexpr float kTitleLetterSpacing = 3.0f;

/// The chapter last looked at, or the nearest open one before it.
int FindStartChapter() {
    int chapter = Services().progress->GetLastCluster();
    // Relies on an open chapter at or before the stored one, since only that ends the countdown.
    while (Services().progress->IsClusterLocked(chapter)) {
        --chapter;
    }
    return chapter;
}

ButtonWithHide::Start HiddenIf(bool hidden) {
    return hidden ? ButtonWithHide::Start::Hidden : ButtonWithHide::Start::Shown;
}

LevelButton::Level DescribeLevel(int index) {
    const PlayerProgress& progress = *Services().progress;
    // The record count is also the index of the first level after those with stars: with stars up
    // to level 3 it is 4, so level 4 is open and level 5 locked.
    const bool locked = progress.IsClusterLocked(index / kLevelsPerChapter) || index > progress.GetLevelRecordCount();
    return {index, locked, locked ? 0 : progress.GetLevelStars(index)};
}

} // namespace

// The target and the arrows are initialised from mShownChapter, so it must be declared before
// them. With both chapters equal, the header has no change to make at first.
LevelSelectDialog::LevelSelectDialog()
    : TavrinDialog("LevelSelect"), mShownChapter(FindStartChapter()), mTargetChapter(mShownChapter),
      mLeftArrow(kArrowFadeSeconds, HiddenIf(mShownChapter == 0)),
      mRightArrow(kArrowFadeSeconds, HiddenIf(mShownChapter == kLastChapter)), mLock(kLockFadeSeconds) {}

LFResultEnum LevelSelectDialog::Build() {
    LF_TRY(OpenLayout(u"level_select"));
    LF_TRY(AddPictures({u"back"}));
    LF_TRY(BuildChapterHeader());
    LF_TRY(BuildButtons());
    // The lock and the templates must be ready before ShowLevelButtons, because GetGridStep
    // measures the lock's picture and the first button.
    LF_TRY(mLock.Init(*GetLayout(), mShownChapter));
    LF_TRY(mTemplates.Load(*GetLayout()));
    GetLayer()->AddChild(mGrid);
    // Added after the grid so that the veil lies over the buttons.
    GetLayer()->AddChild(mLock);
    // Without a side to come from, the first page stands in place at once.
    return ShowLevelButtons(mShownChapter, std::nullopt);
}

LFResultEnum LevelSelectDialog::BuildChapterHeader() {
    mHeader.SetHitTestEnabled(false);
    GetLayer()->AddChild(mHeader);
    for (layer::ImageLayer* picture : {&mChapterPicture, &mTitlePlate, &mStarIcon}) {
        mHeader.AddChild(*picture);
    }
    LF_TRY(SetImageFromLayer(mTitlePlate, u"title"));
    LF_TRY(SetImageFromLayer(mStarIcon, u"stars"));

    LF_TRY(LayerFactory::CreateText(*GetLayout(), u"chapter_title", u"", &mHeader, mChapterTitle));
    mChapterTitle->SetFont(Services().fonts->large);
    mChapterTitle->SetAnchors(render::HorizontalAnchor::Center, render::VerticalAnchor::Bottom);
    mChapterTitle->EditSettings().letterSpacing = kTitleLetterSpacing;

    LF_TRY(LayerFactory::CreateText(*GetLayout(), u"1_60", u"", &mHeader, mStarCount));
    mStarCount->SetFont(Services().fonts->medium);
    mStarCount->SetAnchors(render::HorizontalAnchor::Left, render::VerticalAnchor::Center);
    mStarCount->EditSettings().letterSpacing = kLetterSpacing;
    return ShowChapterHeader();
}

LFResultEnum LevelSelectDialog::BuildButtons() {
    LF_TRY(AddButton(mMenuButton, *this, u"menu"));
    LF_TRY(AddButton(mUpgradesButton, *this, u"upgrades"));
    mMenuButton.AddCaption(Services().fonts->medium, GuiText(u"LevelSelectMainMenu"), kLetterSpacing);
    mUpgradesButton.AddCaption(Services().fonts->medium, GuiText(u"LevelSelectUpgrades"), kLetterSpacing);
    LF_TRY(AddButton(mLeftArrow, *this, u"arrow_left"));
    return AddButton(mRightArrow, *this, u"arrow_right");
}

LFResultEnum LevelSelectDialog::SetImageFromLayer(layer::ImageLayer& layer, std::u16string_view name) {
    return gui::LoadIntoLayer(name, GetLayout(), layer, gui::Placement::AsInLayout);
}

LFResultEnum LevelSelectDialog::ShowChapterHeader() {
    // Chapters count from 0 in the code but from 1 in text keys and picture names, so chapter 0
    // uses "LevelSelectChapter1" and "pictures/chapter_1".
    mChapterTitle->SetText(GuiText(base::Format(u"LevelSelectChapter%d", mShownChapter + 1)));
    // The title is anchored at its centre, so x is the middle of the layout's rectangle whatever
    // the length of the text.
    mChapterTitle->SetPosition(
        {LayerFactory::WholeCenter(mChapterTitle.info.rect).x, mChapterTitle.GetRect().Bottom()});
    mChapterTitle->SnapToPixels();

    mStarCount->SetText(
        base::Format(u"%d/%d", Services().progress->GetClusterStars(mShownChapter), kLevelsPerChapter * kMaxStars));
    // Anchored at the left, so a longer count grows to the right.
    mStarCount->SetPosition({mStarCount.GetRect().x, LayerFactory::WholeCenter(mStarCount.info.rect).y});
    mStarCount->SnapToPixels();
    return SetImageFromLayer(mChapterPicture, base::Format(u"pictures/chapter_%d", mShownChapter + 1));
}

LFResultEnum LevelSelectDialog::ShowLevelButtons(int chapter, std::optional<LevelButton::Side> slideFrom) {
    const math::Vector2 step = GetGridStep();
    int position = 0;
    for (std::unique_ptr<LevelButton>& button : mLevelButtons) {
        // The grid fills row by row: position 9 is column 2 of row 1.
        const int column = position % kColumns;
        const int row = position / kColumns;
        // The assignment destroys the previous page's button, even in the middle of its slide.
        button = std::make_unique<LevelButton>(*this);
        LF_TRY(button->Init(mTemplates, Services().fonts->large,
                            GuiText(base::Format(u"LevelSelectLevel%d", position + 1)),
                            DescribeLevel(chapter * kLevelsPerChapter + position)));
        // Must come before StartSlide, which takes the current x as its goal.
        button->SetPosition(mTemplates.center + math::Vector3{math::Ceil(static_cast<float>(column) * step.x),
                                                              math::Ceil(static_cast<float>(row) * step.y)});
        LF_TRY(AddChildWithLayer(*button, &mGrid));
        if (slideFrom) {
            // The column nearest the side the buttons come from starts first: from the right,
            // column 6 waits no step and column 0 waits six.
            const int columnsAhead = slideFrom == LevelButton::Side::Left ? column : kColumns - 1 - column;
            LF_TRY(button->StartSlide(static_cast<float>(columnsAhead) * kSlideDelaySecondsPerColumn, kSlideSeconds,
                                      *slideFrom));
        }
        ++position;
    }
    return LFResultEnum::Ok;
}

math::Vector2 LevelSelectDialog::GetGridStep() const {
    // The last column and row keep the same distance from the grid's edges as the layout's first button does.
    const math::Rect grid = mLock.GetRect();
    // A button reaches from the top of its normal face down to the bottom of the plate behind the
    // stars.
    const float top = mTemplates.center.y + mTemplates.normal.offset.y;
    const float bottom =
        mTemplates.center.y + mTemplates.starBack.offset.y + static_cast<float>(mTemplates.starBack.image->GetHeight());
    // Across, the margin is measured to the button's centre: a grid 700 wide with the first centre
    // 50 inside gives (700 - 100) / 6 = 100. Down, it is measured to the button's top, so the
    // button's height comes off as well: 320 high, a margin of 10 and a button of 60 give (320 -
    // 20 - 60) / 2 = 120.
    return {(grid.width - 2 * (mTemplates.center.x - grid.x)) / (kColumns - 1),
            (grid.height - 2 * (top - grid.y) - (bottom - top)) / (kRows - 1)};
}

LFResultEnum LevelSelectDialog::OnClick(widget::Button& button) {
    if (&button == &mMenuButton) {
        return Hide(widget::Disposal::Delete);
    }
    if (&button == &mUpgradesButton) {
        return Services().navigator->OpenUpgrades(this);
    }
    // Only the two arrows are left here.
    return TurnPage(&button == &mRightArrow ? 1 : -1);
}

LFResultEnum LevelSelectDialog::TurnPage(int step) {
    // Counted from the target and not from the chapter shown, so two clicks during one fade move
    // on by two chapters.
    const int chapter = mTargetChapter + step;
    if (chapter < 0 || chapter > kLastChapter) {
        return LFResultEnum::Ok;
    }
    mTargetChapter = chapter;
    mLock.SetChapter(chapter);
    (step > 0 ? mLeftArrow : mRightArrow).Show();
    // One test serves both ends, since a step can only arrive at the end it heads for. The arrow
    // that would lead beyond it is hidden.
    if (chapter == 0 || chapter == kLastChapter) {
        LF_TRY((step > 0 ? mRightArrow : mLeftArrow).Hide());
    }
    return ShowLevelButtons(chapter, step > 0 ? LevelButton::Side::Left : LevelButton::Side::Right);
}

LFResultEnum LevelSelectDialog::Update(float seconds) {
    mLock.Update(seconds);
    return UpdateHeader(seconds);
}

LFResultEnum LevelSelectDialog::UpdateHeader(float seconds) {
    const bool leaving = mShownChapter != mTargetChapter;
    // At 4 per second, each direction takes 0.25 seconds. If the player turns back to the chapter
    // still shown, `leaving` becomes false and the fade rises again from where it is.
    const bool arrived = math::MoveTowards(mHeaderFade, kHeaderFadePerSecond * seconds, leaving ? 0.0f : 1.0f);
    mHeader.SetAlpha(leaving ? EaseInSine(mHeaderFade) : EaseOutSine(mHeaderFade));
    mLock.SetTextAlpha(mHeader.GetAlpha());
    // The content changes only once the header has faded out completely; from the next call on it
    // fades in.
    if (!leaving || !arrived) {
        return LFResultEnum::Ok;
    }
    mShownChapter = mTargetChapter;
    // The veil's text changes together with the header, while both are invisible.
    mLock.ShowChapterNow(mShownChapter);
    // Stored only here, so chapters that quick clicks pass over are not recorded as the last one.
    Services().progress->SetLastCluster(mShownChapter);
    return ShowChapterHeader();
}
