#pragma once

// The controller of a level. It builds the board and the panels, runs the level from its intro to its summary, and
// turns what the board and the slot machine report into score, quests and prizes.
//
// While the in-game menu is open the level is locked and its flow (banners, slides, the finale) stands still; a move,
// a shuffle or a spin that is under way runs to its end. A restart overrules whatever was going on.
//
// It owns all that it builds, and borrows its screen. A restart replaces the board and the panels.

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Bonuses/EndBonusFiring.h"
#include "Game/Level/Bonuses/MoviesToBonuses.h"
#include "Game/Level/Effects/MoviesController.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Figures/ShapePanel.h"
#include "Game/Level/Hud/Banner.h"
#include "Game/Level/Hud/ScorePanel.h"
#include "Game/Level/Hud/TimeLine.h"
#include "Game/Level/IngameDialogListener.h"
#include "Game/Level/LevelSummaryDialogListener.h"
#include "Game/Level/Quests/QuestPanel.h"
#include "Game/Level/SlotMachine/SlotMachine.h"
#include "Game/Shell/Widgets/TavrinButton.h"

class GameScreen;

enum class GameFieldState {
    Created,
    Intro,
    BoardAppearing,
    StartBanner,
    EndBanner,
    Outro,
    Summary,
    QuestsDoneBanner,
    BonusMeteors,
    BonusFiring,
    RestartRequested,
    Restart,
    ShuffleBanner,
    Shuffling,
    Playing,
};

class GameField final : public ShuffleListener,
                        public widget::ButtonListener,
                        public IngameDialogListener,
                        public LevelSummaryDialogListener,
                        private BoardListener,
                        private TimeLineListener,
                        private MeteorSource {
public:
    explicit GameField(GameScreen& screen) : mScreen(screen) {}

    LFResultEnum LoadUi();
    LFResultEnum StartLevel(int levelIndex);
    LFResultEnum Update(float seconds);

    void OnSlotResult(std::span<const SlotSymbol> symbols) override;
    LFResultEnum OnClick(widget::Button& /*button*/) override { return OnMenuClick(); }
    LFResultEnum OnRestart() override;
    LFResultEnum OnExitToMenu() override;
    LFResultEnum OnResume() override;
    LFResultEnum OnPlayAgain() override { return StartLevel(mLevel); }

    GameFieldState GetState() const { return mState; }
    int GetLevelIndex() const { return mLevel; }
    TavrinBoard& GetBoard() const { return *mBoard; }
    const ShapePanel& GetShapePanel() const { return *mShapePanel; }
    const TimeLine& GetTimeLine() const { return *mTimeLine; }
    const QuestPanel& GetQuestPanel() const { return *mQuestPanel; }
    const ScorePanel& GetScorePanel() const { return *mScorePanel; }
    /// Null unless the level has all four colours.
    const SlotMachine* GetSlotMachine() const { return mSlotMachine.get(); }
    const Banner& GetBanner() const { return mBanner; }

private:
    // From the board, the time bar and the meteors.
    void ShowStartText() override;
    void OnMoveMade() override;
    void OnChipCollected(ChipColor color) override;
    void OnBonusUsed(BonusKind kind) override { mQuestPanel->CountBonus(kind); }
    void OnFigureMade(FigureKind kind) override;
    void CheckAfterMove() override;
    void OnShuffleDone() override;
    bool IsPaused() const override;
    void OnTimeOver() override;
    math::Vector3 LaunchMeteor() override;
    void OnMeteorHit(Cell cell) override;

    // From the animations.
    void OnIntroDone();
    void OnStartTextDone();
    void OnShuffleMessageDone();
    void OnQuestsDoneBannerDone();
    void OnEndBannerDone();
    void OnOutroDone();

    LFResultEnum BuildBoard(const LevelInfo& level, const std::vector<ChipColor>& colors);
    LFResultEnum BuildTimeLine(const LevelInfo& level);
    LFResultEnum BuildHud(const LevelInfo& level, std::size_t colorCount);

    LFResultEnum UpdateFlow(float seconds);
    LFResultEnum OnMenuClick();
    void Enter(GameFieldState state);
    void SetLocked(bool locked);
    void RefreshLock();
    void ShowBanner(GameFieldState state, std::u16string_view textId, void (GameField::*done)());
    LFResultEnum PlayIntro();
    void PlayOutro(GameFieldState state);

    void ContinuePlay();
    bool FinishIfQuestsDone();
    void EndLevelWhenSlotsRest();
    void EndLevel();
    void ShowLevelSummary();
    bool IsSlotResultDue() const;
    void PayPrize(SlotSymbol symbol, int equalCount);
    void AddScore(int points);

    GameScreen& mScreen;
    int mLevel = 0;
    GameFieldState mState = GameFieldState::Created;
    bool mMenuOpen = false;
    bool mEndPending = false; ///< The limit is used up, but a spin may still add to it.
    bool mSkipUpdate = false;
    int mChipCounter = 0;                    ///< Since the last released path.
    std::vector<SlotSymbol> mHeldSlotResult; ///< One that came during a shuffle.

    layer::Layer mFieldLayer;
    layer::Layer mHudLayer;
    ParticlesController mLowerParticles;
    ParticlesController mUpperParticles;
    MoviesController mMovies;
    std::vector<LoopingEffect> mFireflies;
    LayerFactory::CreatedImage mChessboard;
    TavrinButton mMenuButton;
    Banner mBanner{mUpperParticles};

    animation::SceneHandle mLeftScene;
    animation::SceneHandle mRightScene;
    SceneAnimPlayer mHudAnim;
    SceneAnimPlayer mFieldAnim;

    std::unique_ptr<ShapePanel> mShapePanel;
    std::unique_ptr<TavrinBoard> mBoard;
    std::unique_ptr<TimeLine> mTimeLine;
    std::unique_ptr<QuestPanel> mQuestPanel;
    std::unique_ptr<ScorePanel> mScorePanel;
    std::unique_ptr<SlotMachine> mSlotMachine;
    MoviesToBonuses mMeteors;
    EndBonusFiring mBonusFiring;
};
