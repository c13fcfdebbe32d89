/*
 * Lays out the card shown before a level, brings its quest cells in and then plays an effect on
 * the start button. OnShown starts the cells, and each update moves them on before asking whether
 * they have finished. A click either hands over to the navigator or hides the dialog. In the
 * second case a flag tells Close whether the main menu comes next.
 */
#include "Game/Menus/StartEnd/LevelStartDialog.h"

#include "Core/Base/StringFormat.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Shell/Game.h"

namespace {

using LayerFactory::GuiText;

// clang-format off
constexpr RowTiming kTiming = {{
    {{{{0.0f}, 0.3f}}},
    {{{{0.0f, 0.8f}, 0.3f}, {{1.0f}, 1.5f}}},
    {{{{0.0f, 0.8f, 0.8f}, 0.3f}, {{0.8f, 0.8f}, 1.5f}, {{1.8f}, 1.9f}}},
}};
// clang-format on

} // namespace

LFResultEnum LevelStartDialog::Build() {
    LF_TRY(OpenLayout(u"start_end"));
    LF_TRY(AddPictures({u"back", u"title", u"start/tale", u"start/quests"}));
    LF_TRY(BuildTexts());
    LF_TRY(BuildButtons());
    BuildEffect();
    return BuildQuestCells();
}

LFResultEnum LevelStartDialog::BuildTexts() {
    const GameFonts& fonts = *Services().fonts;
    // The index counts from 0, the two displayed numbers from 1. If a chapter had ten levels,
    // index 13 would read 2-4.
    const int chapter = mLevelIndex / kLevelsPerChapter + 1;
    const int level = mLevelIndex % kLevelsPerChapter + 1;
    LF_TRY(AddLabel(u"title", base::Format(u"%s %d-%d", GuiText(u"LevelTitle"), chapter, level), fonts.large));

    // The story stands in the middle of its picture, but is only as wide as its own box.
    base::ImageInfo storyBox;
    layer::TextLayer* story = nullptr;
    LF_TRY(LayerFactory::FindLayer(*GetLayout(), u"start/level_txt", storyBox));
    LF_TRY(AddLabel(u"start/tale", GuiText(base::Format(u"Level_%d_%d_Description", chapter, level)), fonts.medium,
                    render::HorizontalAnchor::Center, &story));
    // The label takes its place from the picture, so the narrower box contributes nothing but the
    // width at which lines wrap.
    story->EditSettings().wrapWidth = storyBox.rect.ToFloat().width;
    story->SnapToPixels();
    return AddLabel(u"start/level_quest", GuiText(u"LevelQuests"), fonts.medium);
}

LFResultEnum LevelStartDialog::BuildButtons() {
    LF_TRY(AddButton(mMenuButton, *this, u"start/menu"));
    LF_TRY(AddButton(mStartButton, *this, u"start/done"));
    // Until some level has a record, the upgrades button and its caption are left out.
    if (Services().progress->GetLevelRecordCount() == 0) {
        return LFResultEnum::Ok;
    }
    LF_TRY(AddButton(mUpgradesButton, *this, u"start/upgrades"));
    LF_TRY(LayerFactory::CreateText(*GetLayout(), u"start/upgrades", GuiText(u"LevelSelectUpgrades"), &mUpgradesButton,
                                    mUpgradesCaption));
    mUpgradesCaption->SetFont(Services().fonts->medium);
    LayerFactory::CenterText(*mUpgradesCaption, mUpgradesCaption.info.rect);
    // The caption is centered in layout coordinates but hangs on the button, so the button's
    // position is taken off afterwards. A caption at 300, 500 on a button at 250, 480 ends up at
    // 50, 20.
    mUpgradesCaption->SetPosition(mUpgradesCaption->GetPosition() - mUpgradesButton.GetPosition());
    mUpgradesCaption->SnapToPixels();
    return LFResultEnum::Ok;
}

void LevelStartDialog::BuildEffect() {
    mStartButton.GetLayer()->AddChild(mStartEffect);
}

LFResultEnum LevelStartDialog::BuildQuestCells() {
    std::vector<QuestRow::Entry> entries;
    // A level that the config does not know gets an empty row instead of an error.
    if (const LevelInfo* level = Services().config->FindLevel(mLevelIndex)) {
        for (const QuestInfo& quest : level->quests) {
            entries.push_back({std::make_unique<QuestCell>(quest.kind), quest.target});
        }
    }
    return mQuests.Init(*GetLayout(), *GetLayer(), std::move(entries), kTiming);
}

LFResultEnum LevelStartDialog::OnShown() {
    mQuests.Start();
    return TavrinDialog::OnShown();
}

LFResultEnum LevelStartDialog::Close() {
    LF_TRY(TavrinDialog::Close());
    return mReturnToMenu ? Services().game->ShowMainMenu(Game::AutoPlay::Yes) : LFResultEnum::Ok;
}

LFResultEnum LevelStartDialog::OnClick(widget::Button& button) {
    if (&button == &mUpgradesButton) {
        return Services().navigator->OpenUpgradesForLevel(mLevelIndex, this);
    }
    if (&button == &mMenuButton && Services().game->IsInMenu()) {
        return Services().navigator->OpenLevelSelect(this);
    }
    // Close reads this flag, so it is set before hiding begins. For the menu button nothing more
    // happens here, as Close shows the menu itself.
    mReturnToMenu = &button == &mMenuButton;
    LF_TRY(Hide(widget::Disposal::Delete));
    return mReturnToMenu ? LFResultEnum::Ok : Services().game->StartLevel(mLevelIndex);
}

LFResultEnum LevelStartDialog::Update(float seconds) {
    mQuests.Update(seconds);
    // An empty row counts as done, so without quests the effect plays from the first update.
    if (mQuests.IsDone()) {
        mStartEffect.SetState(StandingEffect::Emitter::State::Playing);
    }
    mStartEffect.Update(seconds);
    return LFResultEnum::Ok;
}
