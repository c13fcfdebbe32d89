/*
 * Shows how a level ended and lets the player go on, play again or leave. Build prepares the
 * labels, cells and stars, and OnShown starts the quest and score counters. Each update advances
 * those counters first and then derives the fill of the stars from the quest row, so the stars
 * follow the numbers on screen. The crystals are paid in the first update, whatever the counters
 * show by then. A click ends in the navigator or in a close action that Close carries out.
 */
#include "Game/Menus/StartEnd/LevelSummaryDialog.h"

#include "Core/Base/StringFormat.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Shell/Game.h"

#include <utility>

namespace {

using LayerFactory::GuiText;
using render::HorizontalAnchor;

// clang-format off
constexpr RowTiming kTiming = {{
    {{{{0.0f}, 0.4f}}},
    {{{{0.0f, 0.5f}, 0.4f}, {{0.8f}, 0.9f}}},
    {{{{0.0f, 0.8f, 0.8f}, 0.4f}, {{0.8f, 0.8f}, 0.9f}, {{1.8f}, 1.9f}}},
}};
// clang-format on
constexpr float kScoreCountSeconds = 1.0f;
// The last of three quest numbers starts at 1.9 seconds and takes 0.5, so the score sets off while
// it is still counting and ends at 3 seconds.
constexpr float kScoreDelaySeconds = 2.0f;

} // namespace

LFResultEnum LevelSummaryDialog::Build() {
    LF_TRY(OpenLayout(u"start_end"));
    LF_TRY(AddPictures({u"back", u"title", u"end/stars", u"end/score", u"end/gems", u"end/goals"}));
    LF_TRY(BuildTexts());
    LF_TRY(BuildButtons());
    LF_TRY(BuildQuestCells());
    return BuildStars();
}

LFResultEnum LevelSummaryDialog::BuildTexts() {
    const GameFonts& fonts = *Services().fonts;
    LF_TRY(AddLabel(u"start/title_txt", GuiText(mResult.IsWon() ? u"WinnerTitle" : u"LoserTitle"), fonts.large));
    LF_TRY(AddLabel(u"end/gems_txt", GuiText(u"SummaryGemsLabel"), fonts.small));
    LF_TRY(AddLabel(u"end/gems_count", u"", fonts.small, HorizontalAnchor::Left, &mCrystals));
    LF_TRY(AddLabel(u"end/score_txt", GuiText(u"SummaryScoreLabel"), fonts.small, HorizontalAnchor::Right));
    LF_TRY(AddLabel(u"end/quests_competed", GuiText(u"SummaryQuestComplete"), fonts.small));

    layer::TextLayer* score = nullptr;
    LF_TRY(AddLabel(u"end/score_count", u"", fonts.small, HorizontalAnchor::Left, &score));
    // The counter needs its text layer, so it can be made only once the label exists. OnShown and
    // Update rely on this having happened.
    mScore.emplace(*score).SetTween(
        {"phase_2", 0.0f, static_cast<float>(mResult.score), kScoreCountSeconds, kScoreDelaySeconds});
    return LFResultEnum::Ok;
}

LFResultEnum LevelSummaryDialog::BuildButtons() {
    LF_TRY(AddButton(mMenuButton, *this, u"end/menu", u"menu_"));
    LF_TRY(AddButton(mRestartButton, *this, u"end/restart", u"restart_"));
    return mResult.IsWon() ? AddButton(mNextButton, *this, u"end/next", u"next_") : LFResultEnum::Ok;
}

LFResultEnum LevelSummaryDialog::BuildQuestCells() {
    std::vector<QuestRow::Entry> entries;
    for (const QuestResult& quest : mResult.quests) {
        // The tick depends on reaching the target, but the number counts up to the progress
        // itself, which may lie below or above it.
        entries.push_back({std::make_unique<SummaryQuestCell>(quest.kind, quest.progress >= quest.target),
                           quest.progress, quest.share});
    }
    return mQuests.Init(*GetLayout(), *GetLayer(), std::move(entries), kTiming);
}

LFResultEnum LevelSummaryDialog::BuildStars() {
    int number = 0;
    for (SummaryStar& star : mStars) {
        LF_TRY(star.Init(*GetLayout(), *GetLayer(), ++number));
    }
    return LFResultEnum::Ok;
}

LFResultEnum LevelSummaryDialog::OnShown() {
    mQuests.Start();
    mScore->Start();
    return TavrinDialog::OnShown();
}

LFResultEnum LevelSummaryDialog::Update(float seconds) {
    for (SummaryStar& star : mStars) {
        star.Update(seconds);
    }
    mQuests.Update(seconds);
    mScore->Update(seconds);
    FillStars();
    PayCrystals();
    return LFResultEnum::Ok;
}

void LevelSummaryDialog::FillStars() {
    // The total is shared out afresh on each call, from the first star to the last. A share of 1.5
    // gives 10.5, cut to 10 units: 7 fill the first star, 3 go to the second and none to the
    // third. Negative values become 0 before the cast, which would otherwise have no valid
    // unsigned result.
    auto units = static_cast<unsigned>(std::max(0, math::Truncate(mQuests.GetStarShare() * SummaryStar::kUnits)));
    for (SummaryStar& star : mStars) {
        units = star.Fill(units);
    }
}

void LevelSummaryDialog::PayCrystals() {
    // The exchange raises the flag and returns its old value, so the first call alone gets past
    // this line.
    if (std::exchange(mCrystalsPaid, true)) {
        return;
    }
    PlayerProgress& progress = *Services().progress;
    // The batch lives to the end of the function and so spans both the star award and the new
    // crystal balance.
    const PlayerProgress::Batch payment(progress);
    const int crystals = GameConfig::AwardLevelStars(progress, mLevelIndex, mResult.stars);
    progress.SetCrystals(progress.GetCrystals() + crystals);
    mCrystals->SetText(base::Format(u"%d", crystals));
}

LFResultEnum LevelSummaryDialog::OnClick(widget::Button& button) {
    if (&button == &mNextButton) {
        return GoOn();
    }
    return HideAnd(&button == &mRestartButton ? CloseAction::PlayAgain : CloseAction::MainMenu);
}

LFResultEnum LevelSummaryDialog::GoOn() {
    const int next = mLevelIndex + 1;
    // The first level is handled before the chapter test and leads to the upgrades.
    if (mLevelIndex == 0) {
        return Services().navigator->OpenUpgradesAfterFirstLevel(this);
    }
    // A remainder of 0 means the chapter is finished. With ten levels to a chapter, index 8 would
    // open level 9, while index 9 would store cluster 1 and go to the menu.
    if (next % kLevelsPerChapter != 0) {
        return Services().navigator->OpenLevelStart(next, this);
    }
    Services().progress->SetLastCluster(next / kLevelsPerChapter);
    return HideAnd(CloseAction::MainMenu);
}

LFResultEnum LevelSummaryDialog::HideAnd(CloseAction action) {
    mCloseAction = action;
    return Hide(widget::Disposal::Delete);
}

LFResultEnum LevelSummaryDialog::Close() {
    LF_TRY(TavrinDialog::Close());
    // Playing again without a listener falls through to a plain Ok.
    if (mCloseAction == CloseAction::PlayAgain && mDialogListener) {
        return mDialogListener->OnPlayAgain();
    }
    return mCloseAction == CloseAction::MainMenu ? Services().game->ShowMainMenu(Game::AutoPlay::Yes)
                                                 : LFResultEnum::Ok;
}
