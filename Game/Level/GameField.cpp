/*
 * Runs a level as a state machine, from the intro through play to the summary or a restart. Enter
 * sets each state and derives from it whether the board takes input and whether the time runs.
 * Banners, animations, the board and the slot machine report back through callbacks, which choose
 * the next state; UpdateFlow handles the steps that have to be polled. ContinuePlay is the hub
 * during play: it ends the level, shuffles or lets the player go on. A due slot result can delay
 * the end, because its prize may add time or moves.
 */
#include "Game/Level/GameField.h"

#include "Core/Widget/FrameManager.h"
#include "Game/Level/GameScreen.h"
#include "Game/Level/Rules/RandomChoice.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Game/Shell/Game.h"

#include <algorithm>
#include <utility>

namespace {

using State = GameFieldState;
using Direction = SceneAnimPlayer::Direction;

/// 50 for each of the first three chips of a move, then 60, 70, 80 and so on.
int PointsForChip(int numberInMove) {
    return std::max(50, 10 * numberInMove + 20);
}

bool IsShuffle(State state) {
    return state == State::ShuffleBanner || state == State::Shuffling;
}

/// In these the time runs and the board is alive, though only Playing takes a path.
bool IsUnlocked(State state) {
    return state == State::Playing || IsShuffle(state) || state == State::QuestsDoneBanner ||
           state == State::BonusMeteors || state == State::BonusFiring;
}

/// For a level that cannot go on. If the menu cannot be shown either, there is nowhere left to go.
LFResultEnum AbandonLevel() {
    const LFResultEnum result = Services().game->ShowMainMenu(Game::AutoPlay::No);
    if (Failed(result)) {
        Services().game->FinishWithFailure();
    }
    return result;
}

} // namespace

LFResultEnum GameField::Update(float seconds) {
    if (mState == State::Created) {
        // A restart has failed halfway, and there is no level to go back to.
        return AbandonLevel();
    }
    // Drops the one update that follows a rebuild, whose time step includes the building.
    if (std::exchange(mSkipUpdate, false)) {
        return LFResultEnum::Ok;
    }
    LF_TRY(mUpperParticles.Update(seconds));
    LF_TRY(mLowerParticles.Update(seconds));
    LF_TRY(mMovies.Update(seconds));
    mShapePanel->Update(seconds);
    mTimeLine->Update(seconds);
    mQuestPanel->Update(seconds);
    if (mSlotMachine) {
        mSlotMachine->Update(seconds);
    }
    // The awaited slot result has been paid. The flag is cleared first, because Enter would
    // otherwise keep the input blocked; ContinuePlay then checks again whether time or moves are
    // used up, as the prize may have added some.
    if (mState == State::Playing && mEndPending && !IsSlotResultDue()) {
        mEndPending = false;
        ContinuePlay();
    }
    // With the menu open, banners, scene animations and state changes stand still, while effects
    // and panels above still get their updates.
    return mMenuOpen ? LFResultEnum::Ok : UpdateFlow(seconds);
}

LFResultEnum GameField::UpdateFlow(float seconds) {
    if (mState == State::Summary && Services().frames->GetFrames().back() == &mScreen) {
        // The dialogs have gone without leading anywhere: one of them could not be built.
        return AbandonLevel();
    }
    LF_TRY(mHudAnim.Update(seconds));
    LF_TRY(mFieldAnim.Update(seconds));
    LF_TRY(mBanner.Update(seconds));

    if (mState == State::Restart) {
        mSkipUpdate = true; // Building takes time, which must not count for the intro.
        return StartLevel(mLevel);
    }
    if (mState == State::BonusMeteors) {
        mMeteors.Update(seconds);
        if (mMeteors.IsDone()) {
            // The bonuses that the meteors made are fired next, and the outro follows when that is
            // done.
            mBonusFiring.Start(*mBoard);
            Enter(State::BonusFiring);
        }
    }
    if (mState == State::BonusFiring) {
        mBonusFiring.Update();
        if (mBonusFiring.IsDone()) {
            PlayOutro(State::Outro);
        }
    }
    return LFResultEnum::Ok;
}

void GameField::Enter(State state) {
    mState = state;
    // Blocking input is not the same as locking: during a shuffle the time runs on, but no path
    // can be drawn. A path half drawn is dropped.
    const bool blocked = state != State::Playing || mEndPending;
    mBoard->SetInputBlocked(blocked);
    if (blocked) {
        mBoard->CancelSelection();
    }
    RefreshLock();
}

void GameField::RefreshLock() {
    SetLocked(mMenuOpen || !IsUnlocked(mState));
}

void GameField::SetLocked(bool locked) {
    mTimeLine->SetPaused(locked);
    IgnoreResult(mBoard->SetLocked(locked)); // The board's own notices cannot fail.
}

void GameField::ShowBanner(State state, std::u16string_view textId, void (GameField::*done)()) {
    // The state is entered before the banner shows, so its callback finds it set. The banner is
    // not taken away here: the callbacks do that, some of them through PlayOutro.
    Enter(state);
    mBanner.Show(LayerFactory::GuiText(textId), base::MakeDelegate(this, done));
}

LFResultEnum GameField::PlayIntro() {
    // The HUD animation alone reports the end; the field's runs beside it without a callback.
    LF_TRY(
        mHudAnim.Play(base::MakeDelegate(this, &GameField::OnIntroDone), *mLeftScene, mHudLayer, Direction::Forward));
    LF_TRY(mFieldAnim.Play(nullptr, *mRightScene, mFieldLayer, Direction::Forward));
    Enter(State::Intro);
    return LFResultEnum::Ok;
}

void GameField::PlayOutro(State state) {
    // The state passed in tells OnOutroDone where to go. A restart can come in the middle of a
    // banner or the meteors, so whatever may be running is stopped here.
    Enter(state);
    mBanner.Remove();
    mMeteors.Stop();
    mBoard->StopChipEffects();
    mTimeLine->StopEffect();
    // The intro has played the same scenes.
    IgnoreResult(
        mHudAnim.Play(base::MakeDelegate(this, &GameField::OnOutroDone), *mLeftScene, mHudLayer, Direction::Backward));
    IgnoreResult(mFieldAnim.Play(nullptr, *mRightScene, mFieldLayer, Direction::Backward));
}

void GameField::OnIntroDone() {
    Enter(State::BoardAppearing);
    mBoard->StartAppearing();
}

void GameField::ShowStartText() {
    // The state is checked because a restart may have begun while the chips were appearing.
    if (mState == State::BoardAppearing) {
        ShowBanner(State::StartBanner, u"StartText", &GameField::OnStartTextDone);
    }
}

void GameField::OnStartTextDone() {
    mBanner.Remove();
    ShowLevelTutorial(mLevel);
    ContinuePlay();
}

void GameField::OnMoveMade() {
    mTimeLine->SpendMove();
    // The points per chip start again at 50 with each move.
    mChipCounter = 0;
}

void GameField::OnChipCollected(ChipColor color) {
    // Chips collected outside Playing, such as those of the final bonuses, still give points and
    // count for quests but do not feed the slot machine.
    if (mSlotMachine && mState == State::Playing) {
        mSlotMachine->OnChip(color, 1);
    }
    AddScore(PointsForChip(++mChipCounter));
    mQuestPanel->CountChip(color);
}

void GameField::OnFigureMade(FigureKind kind) {
    mQuestPanel->CountFigure(kind);
}

void GameField::CheckAfterMove() {
    // Quests come before the check for used up moves, so a last move that completes them wins the
    // level.
    if (mState == State::Playing && !FinishIfQuestsDone()) {
        ContinuePlay();
    }
}

void GameField::ContinuePlay() {
    if (mTimeLine->IsUsedUp()) {
        EndLevelWhenSlotsRest();
        return;
    }
    mTimeLine->StartEffect();
    // The search for a move waits while a path is being executed, since the board then has holes;
    // CheckAfterMove comes back here.
    if (!mBoard->IsExecuting() && !mBoard->HasMove()) {
        ShowBanner(State::ShuffleBanner, u"ShuffleMessage", &GameField::OnShuffleMessageDone);
    } else {
        Enter(State::Playing);
    }
}

void GameField::OnShuffleMessageDone() {
    mBanner.Remove();
    Enter(State::Shuffling);
    mBoard->StartShuffle();
}

void GameField::OnShuffleDone() {
    if (mState != State::Shuffling) {
        return;
    }
    // Shuffles again until the board has a move.
    if (!mBoard->HasMove()) {
        mBoard->StartShuffle();
        return;
    }
    // Playing has to be entered first, or OnSlotResult would hold the result back once more. The
    // exchange empties the member, so the result no longer counts as due.
    Enter(State::Playing);
    if (!mHeldSlotResult.empty()) {
        OnSlotResult(std::exchange(mHeldSlotResult, {}));
    }
}

bool GameField::FinishIfQuestsDone() {
    // In time mode, done quests do not end the level; it runs until the time is gone. True means
    // that the banner has taken over and the caller must not continue play.
    if (mTimeLine->IsTimeMode() || !mQuestPanel->AreAllDone()) {
        return false;
    }
    ShowBanner(State::QuestsDoneBanner, u"QuestsDone", &GameField::OnQuestsDoneBannerDone);
    return true;
}

void GameField::OnQuestsDoneBannerDone() {
    // Without figure kinds there is no bonus round.
    if (mShapePanel->GetEnabledKinds().empty()) {
        PlayOutro(State::Outro);
        return;
    }
    mBanner.Remove();
    Enter(State::BonusMeteors);
    // One meteor for each move left; LaunchMeteor spends the moves one by one, so the counter runs
    // down as they fly.
    mMeteors.Start(*mBoard, *this, static_cast<std::size_t>(mTimeLine->GetMovesLeft()));
}

math::Vector3 GameField::LaunchMeteor() {
    mTimeLine->SpendMove();
    return mTimeLine->CounterCentre();
}

void GameField::OnMeteorHit(Cell cell) {
    // The random index starts at 0 and the kinds at 1, so one is added.
    const auto kind = static_cast<BonusKind>(RandomIndex(kBonusKindCount) + 1);
    mBoard->MakeBonusChip(cell, kind, TavrinBoard::Change::AtOnce);
}

void GameField::OnTimeOver() {
    EndLevelWhenSlotsRest();
}

void GameField::EndLevelWhenSlotsRest() {
    if (!IsSlotResultDue()) {
        EndLevel();
        return;
    }
    // Set before Enter, which reads it to block the input. A running shuffle keeps its state so
    // that it can finish; otherwise the field waits in Playing, where Update looks for the end of
    // the slot result.
    mEndPending = true;
    Enter(IsShuffle(mState) ? mState : State::Playing);
}

void GameField::EndLevel() {
    ShowBanner(State::EndBanner, mTimeLine->IsTimeMode() ? u"TimeGone" : u"MovesGone", &GameField::OnEndBannerDone);
}

void GameField::OnEndBannerDone() {
    PlayOutro(State::Outro);
}

void GameField::OnOutroDone() {
    if (mState == State::RestartRequested) {
        // The level is not rebuilt inside this animation callback; UpdateFlow does it when it
        // finds the state.
        Enter(State::Restart);
    } else {
        ShowLevelSummary();
    }
}

void GameField::ShowLevelSummary() {
    Enter(State::Summary);
    LevelResult result;
    result.score = mScorePanel->GetTotal();
    mQuestPanel->FillResult(result);
    IgnoreResult(Services().navigator->OpenLevelSummary(mLevel, result, this)); // UpdateFlow sees to a failure.
}

bool GameField::IsSlotResultDue() const {
    return (mSlotMachine && !mSlotMachine->IsIdle()) || !mHeldSlotResult.empty();
}

void GameField::OnSlotResult(std::span<const SlotSymbol> symbols) {
    // Held until the shuffle is over, because a prize may complete the quests and their banner
    // would break into the shuffle.
    if (IsShuffle(mState)) {
        mHeldSlotResult.assign(symbols.begin(), symbols.end());
        return;
    }
    mQuestPanel->CountSlotSpin();
    // Pays once per kind of symbol: two Time and one Score give Time with a count of 2 and Score
    // with a count of 1.
    for (const SlotSymbol symbol : kSlotSymbols) {
        if (const auto count = std::count(symbols.begin(), symbols.end(), symbol); count > 0) {
            PayPrize(symbol, static_cast<int>(count));
        }
    }
    // In other states the level is already ending, and the quest banner must not start again.
    if (mState == State::Playing) {
        FinishIfQuestsDone();
    }
}

void GameField::PayPrize(SlotSymbol symbol, int equalCount) {
    const SlotPrizeTable& prizes = Services().config->GetSlotPrizes();
    // The prize tables count from 0, so three equal symbols read column 2.
    const int column = equalCount - 1;
    switch (symbol) {
    case SlotSymbol::Time:
        mTimeLine->AddTime(prizes.GetTime(column));
        mTimeLine->AddMoves(prizes.GetMoves(column));
        break;
    case SlotSymbol::Luck:
        // When just the score is still to be reached, luck would be of no use and is paid as
        // points.
        if (mQuestPanel->OnlyScoreLeft()) {
            AddScore(prizes.GetLuckScore(column));
        } else {
            mQuestPanel->AddLuck(prizes.GetLuck(column));
        }
        break;
    case SlotSymbol::Score:
        AddScore(prizes.GetScore(column));
        break;
    case SlotSymbol::Crystal:
        Services().progress->SetCrystals(Services().progress->GetCrystals() + prizes.GetCrystals(column));
        break;
    }
}

void GameField::AddScore(int points) {
    mScorePanel->Add(points);
    mQuestPanel->CountScore(points);
}

bool GameField::IsPaused() const {
    return Services().progress->IsPaused();
}

LFResultEnum GameField::OnMenuClick() {
    if (mMenuOpen || mState == State::Summary) {
        return LFResultEnum::Ok;
    }
    const LFResultEnum result = Services().navigator->OpenIngameMenu(this);
    // Stays false if the menu could not be opened; otherwise the field would be locked with
    // nothing to resume it.
    mMenuOpen = Succeeded(result);
    RefreshLock();
    return result;
}

LFResultEnum GameField::OnResume() {
    mMenuOpen = false;
    RefreshLock();
    return LFResultEnum::Ok;
}

LFResultEnum GameField::OnRestart() {
    // Without this, Update would not reach UpdateFlow and the outro would stand still.
    mMenuOpen = false;
    PlayOutro(State::RestartRequested);
    return LFResultEnum::Ok;
}

LFResultEnum GameField::OnExitToMenu() {
    // If the main menu cannot be shown, the level goes on as if the player had chosen to resume.
    return Succeeded(Services().game->ShowMainMenu(Game::AutoPlay::Yes)) ? LFResultEnum::Ok : OnResume();
}
