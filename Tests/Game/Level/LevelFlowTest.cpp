/*
 * Runs whole levels from quest strings and follows the game through its states, from the intro to
 * the summary. Tests start with Begin to see the opening states or with BeginPlay to go straight
 * to play, and then make moves, wait or open the menu. WatchUntil records the order of the states,
 * while scores, moves left, time and quest progress show what each phase did. The last part
 * restarts a level from a series of states and expects no trace of the earlier run.
 */
#include "Game/Level/GameScreen.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Menus/StartEnd/LevelSummaryDialog.h"
#include "Tests/Game/Level/LevelTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class LevelFlow : public test::LevelTest {
protected:
    /// The states from the present one to `last`.
    std::vector<State> WatchUntil(State last) {
        std::vector<State> states;
        EXPECT_TRUE(RunUntil([&] {
            // Notes a state when it differs from the last one noted, so the list begins with the
            // present state and has no neighbours alike. A state that comes and goes between two
            // checks is not seen.
            if (states.empty() || states.back() != GetState()) {
                states.push_back(GetState());
            }
            return GetState() == last;
        }));
        return states;
    }

    int AwaitStars() {
        // The stars are read from the profile, so the summary has to be open first.
        WaitFor<LevelSummaryDialog>();
        return GetProgress().GetLevelStars(kLevelIndex);
    }
};

TEST_F(LevelFlow, AWonLevelTurnsItsSpareMovesIntoBonusesAndFiresThem) {
    Begin("moves='6' time='0' chips='3' A1='8'", Figures::Straight);
    EXPECT_THAT(WatchUntil(State::Playing),
                ElementsAre(State::Intro, State::BoardAppearing, State::StartBanner, State::Playing));
    EXPECT_EQ(GetField().GetSlotMachine(), nullptr);

    Move('r', 5);
    // The first three chips of a path give 50 each, the fourth 60 and the fifth 70, together 280.
    // The next path of three adds 150.
    EXPECT_EQ(GetScore(), 50 + 50 + 50 + 60 + 70);
    Move('r', 3);
    EXPECT_EQ(GetScore(), 280 + 150);
    EXPECT_TRUE(ShowsBanner(u"QuestsDone"));
    // Five and three reds meet the quest of eight with two of the six moves, which leaves four to
    // become bonuses.
    EXPECT_EQ(GetMovesLeft(), 4);

    AwaitState(State::BonusMeteors);
    ASSERT_TRUE(RunUntil([this] { return GetBoard().FindBonusCells().size() == 4; }, 5.0f));
    EXPECT_EQ(GetMovesLeft(), 0);
    AwaitState(State::BonusFiring);
    EXPECT_THAT(WatchUntil(State::Summary), ElementsAre(State::BonusFiring, State::Outro, State::Summary));
    EXPECT_THAT(GetBoard().FindBonusCells(), testing::IsEmpty());
    EXPECT_TRUE(test::IsAtRest(GetBoard()));
    EXPECT_GT(GetScore(), 430);
    EXPECT_EQ(AwaitStars(), 3);
}

TEST_F(LevelFlow, TheLastMoveCanStillWinAndWithoutFiguresThereAreNoMeteors) {
    BeginPlay("moves='1' time='0' chips='3' A1='3'");
    Move('r', 3);
    // This move meets the quest and also uses up the moves; the win must come first, so the state
    // is QuestsDoneBanner and not EndBanner.
    EXPECT_THAT(WatchUntil(State::Summary), ElementsAre(State::QuestsDoneBanner, State::Outro, State::Summary));
    EXPECT_EQ(AwaitStars(), 3);
}

TEST_F(LevelFlow, FiguresAndBonusesCountForTheirQuests) {
    BeginPlay("moves='2' time='0' chips='3' F2='1' B1='1'");
    test::Paint(GetBoard(), {"rrB....b", ".......b", ".......b"});
    PlayPath({{0, 0}, {2, 0}});
    // The progress is listed in the order of the quest string: the bonus on the path has counted,
    // the figure is still to come with the path of four.
    EXPECT_THAT(GetQuestProgress(), ElementsAre(0, 1));
    Move('r', 4);
    EXPECT_TRUE(ShowsBanner(u"QuestsDone"));
}

TEST_F(LevelFlow, EachBonusAndEachThatItSetsOffBlastsChipsAndCountsForItsOwnQuest) {
    struct Case {
        const char* row;
        std::string quest;
        int bonuses;
    };
    const Case cases[] = {
        {"rrB", "B1", 1}, {"rrL", "B2", 1}, {"rrC", "B3", 1}, {"rrH", "B4", 1}, {"rrLB", "B1", 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        // The targets are out of reach, so the level goes on and the progress can be read after
        // the move.
        BeginPlay("moves='2' time='0' chips='3' AA='99' BB='9' " + each.quest + "='9'");
        test::Paint(GetBoard(), {each.row});
        PlayPath({{0, 0}, {2, 0}});
        EXPECT_THAT(GetQuestProgress(), ElementsAre(testing::Ge(4), each.bonuses, 1));
        EXPECT_EQ(GetMovesLeft(), 1);
        EXPECT_TRUE(test::IsAtRest(GetBoard()));
    }
}

TEST_F(LevelFlow, ALostLevelTakesNoMorePathsAndCanBePlayedAgain) {
    BeginPlay("moves='2' time='0' chips='3' A1='100'");
    Move('r', 2);
    // Two chips are no move and cost nothing.
    EXPECT_EQ(GetMovesLeft(), 2);
    Move('r', 3);
    Move('r', 3);
    EXPECT_TRUE(ShowsBanner(u"MovesGone"));
    // A third path of three must be ignored while the banner shows, so the progress stays at 3 + 3
    // = 6.
    Move('r', 3);
    EXPECT_THAT(GetQuestProgress(), ElementsAre(6));
    EXPECT_THAT(WatchUntil(State::Summary), ElementsAre(State::EndBanner, State::Outro, State::Summary));
    EXPECT_EQ(AwaitStars(), 0);

    // Set while the summary is open, so that the restarted level is the first to use it. In a
    // level with moves the upgrade adds moves: 2 + 3, less the one played.
    GetProgress().SetUpgradeLevel(UpgradeKind::Time, 3);
    ClickLayer(u"start_end", u"end/restart/restart_in");
    AwaitState(State::Playing);
    Move('r', 4);
    EXPECT_EQ(GetMovesLeft(), 2 + 3 - 1);
    // Just the new path counts, 50 + 50 + 50 + 60; the score of the lost run is gone.
    EXPECT_EQ(GetScore(), 210);
}

TEST_F(LevelFlow, ATimeLevelRunsOnlyInPlayAndOutlastsItsQuests) {
    BeginPlay("moves='0' time='8' chips='3' A1='3'", Figures::Straight);
    EXPECT_NEAR(GetTimeLeft(), 8.0f, 0.02f);
    RunFor(2.0f);
    EXPECT_NEAR(GetTimeLeft(), 6.0f, 0.04f);
    Move('r', 3);
    // The quest is already met here, but a level with a time limit goes on until the time is up.
    EXPECT_EQ(GetState(), State::Playing);

    // The path that is being drawn when the time runs out is lost.
    test::Paint(GetBoard(), {"rrr"});
    TracePath({{0, 0}, {2, 0}});
    AwaitState(State::EndBanner, 6.0f);
    EXPECT_TRUE(ShowsBanner(u"TimeGone"));
    Release();
    EXPECT_EQ(AwaitStars(), 3);
    // The score of the first path alone, which confirms that the one released after the end
    // brought nothing.
    EXPECT_EQ(GetScore(), 150);
}

TEST_F(LevelFlow, AMoveThatOutlastsTheTimeFinishesBehindTheBanner) {
    BeginPlay("moves='0' time='2' chips='3' A1='6'");
    // Leaves less time than collecting six chips takes, so the banner comes while the board is
    // still busy. The move must still meet the quest and earn its stars.
    ASSERT_TRUE(RunUntil([this] { return GetTimeLeft() < 0.2f; }));
    StartMove('r', 6);
    AwaitState(State::EndBanner);
    EXPECT_TRUE(GetBoard().IsExecuting());
    EXPECT_EQ(AwaitStars(), 3);
}

TEST_F(LevelFlow, ABoardWithoutAPathIsShuffledForFree) {
    BeginPlay("moves='50' time='0' chips='2' A1='500' A2='500'");
    // Three new chips of red and blue are a path only when they are alike.
    for (int move = 0; move < 20 && GetState() == State::Playing; ++move) {
        test::Paint(GetBoard(), {"rrr"});
        PlayPath({{0, 0}, {2, 0}});
    }
    // Read before the shuffle, so that the last check sees one move spent on the path and none on
    // the shuffle.
    const int moves = GetMovesLeft();
    EXPECT_TRUE(ShowsBanner(u"ShuffleMessage"));
    EXPECT_THAT(WatchUntil(State::Playing), ElementsAre(State::ShuffleBanner, State::Shuffling, State::Playing));
    EXPECT_TRUE(GetBoard().HasMove());
    Move('r', 3);
    EXPECT_EQ(GetMovesLeft(), moves - 1);
}

TEST_F(LevelFlow, LosingTheFocusStopsTheLevelUntilTheOverlayIsClickedAway) {
    BeginPlay("moves='0' time='30' chips='3' A1='100'");
    for (const int pause : {1, 2}) {
        StartMove('r', 6);
        // Getting the focus back straight away must not resume the level; that takes a click on
        // the overlay.
        SetFocused(false);
        SetFocused(true);
        const float timeLeft = GetTimeLeft();
        RunFor(3.0f);
        ASSERT_NE(FindFrame<ShadowFrame>(), nullptr);
        // Three seconds have passed and the move is still unfinished, so the board was stopped
        // along with the clock.
        EXPECT_TRUE(GetBoard().IsExecuting());

        ClickLayer(u"interface", u"menu/in"); // The overlay takes the click.
        // The clock is still held 0.7 seconds after the click and runs again by 0.9, when the
        // overlay is gone.
        RunFor(0.7f);
        EXPECT_EQ(GetTimeLeft(), timeLeft);
        RunFor(0.2f);
        // The game screen is the sole frame left, so the click on the menu button did not open the
        // menu.
        EXPECT_THAT(Services().frames->GetFrames(), ElementsAre(FindFrame<GameScreen>()));
        EXPECT_LT(GetTimeLeft(), timeLeft);
        FinishMove();
        EXPECT_THAT(GetQuestProgress(), ElementsAre(6 * pause));
    }
}

TEST_F(LevelFlow, TheMenuHoldsTheTimeEvenWhenOpenedDuringABanner) {
    // Begin and not BeginPlay, because the first pass needs the start banner, which is over once
    // play begins.
    Begin("moves='0' time='30' chips='3' A1='100'");
    for (const State state : {State::StartBanner, State::Playing, State::Shuffling}) {
        if (state == State::Shuffling) {
            LeaveNoMove();
        }
        AwaitState(state);
        OpenMenu();
        const float timeLeft = GetTimeLeft();
        RunFor(10.0f);
        EXPECT_EQ(GetTimeLeft(), timeLeft);
        EXPECT_TRUE(GetBoard().IsLocked());
        ChooseInMenu(u"resume");
        RunFor(1.0f); // The backdrop takes the mouse until it has faded.
        AwaitState(State::Playing);
        Move('r', 3);
        // The time must run again after the menu is closed, so it is compared with the value from
        // when it was held.
        EXPECT_LT(GetTimeLeft(), timeLeft);
    }
    EXPECT_THAT(GetQuestProgress(), ElementsAre(9));
}

TEST_F(LevelFlow, TheMenuLeavesALevelInMidSpin) {
    // Four colours are needed here; the level with three in the first test has no slot machine.
    BeginPlay("moves='9' time='0' chips='4' A1='100'");
    FillSlots();
    OpenMenu();
    ChooseInMenu(u"main_menu");
    // The seconds after leaving give anything still tied to the turning reels a chance to act on a
    // level that is gone.
    EXPECT_TRUE(RunFor(5.0f));
    EXPECT_EQ(FindFrame<GameScreen>(), nullptr);
    EXPECT_NE(FindFrame<MainMenu>(), nullptr);
}

TEST_F(LevelFlow, ALevelThatTheTableLacksDoesNotStart) {
    BeginPlay("moves='9' time='0' chips='3' A1='100'");
    // The index counts from 0 and the message from 1, so index 1 is reported as level 2. The
    // running level is not disturbed and takes its next move.
    EXPECT_EQ(Services().game->StartLevel(1), LFResultEnum::Failure);
    EXPECT_THAT(GetLog(), testing::HasSubstr("no level 2"));
    Move('r', 3);
    EXPECT_EQ(GetMovesLeft(), 8);
}

struct Moment {
    GameFieldState state;
    const char* name;
};

// GoogleTest finds this by the type's namespace and prints the name in place of raw bytes.
void PrintTo(const Moment& moment, std::ostream* stream) {
    *stream << moment.name;
}

// The parameter comes through WithParamInterface because LevelFlow is already a test fixture;
// TestWithParam would bring in that base a second time.
class LevelRestart : public LevelFlow, public testing::WithParamInterface<Moment> {
protected:
    /// From Playing on, the reels are turning too.
    void PlayInto(State state) {
        if (state == State::Intro || state == State::BoardAppearing || state == State::StartBanner) {
            return;
        }
        AwaitState(State::Playing);
        // Fixes the outcome before the slots are filled, so the spin pays score and a restart has
        // something to wipe out.
        RigReels({SlotSymbol::Score, SlotSymbol::Score, SlotSymbol::Score, SlotSymbol::Score});
        FillSlots();
        if (state == State::ShuffleBanner || state == State::Shuffling) {
            LeaveNoMove();
        } else if (state == State::EndBanner) {
            // Blue chips do not count for the quest, so the moves run out without a win.
            while (GetMovesLeft() > 0 && GetState() == State::Playing) {
                Move('b', 3);
            }
        } else if (state == State::Playing) {
            // Started but not finished, so the restart comes while the board is busy as well as
            // the reels.
            StartMove('b', 6);
        } else {
            // The quest asks for seven reds, so these four complete it just because filling the
            // slots has already brought in at least three.
            Move('r', 4);
        }
    }
};

TEST_P(LevelRestart, StartsAfreshFromThisState) {
    Begin("moves='9' time='0' chips='4' A1='7'", Figures::Straight);
    PlayInto(GetParam().state);
    AwaitState(GetParam().state);
    // OpenMenu returns the state it stopped, which makes sure that the game had not moved on
    // before the menu opened.
    ASSERT_EQ(OpenMenu(), GetParam().state);
    ChooseInMenu(u"restart");

    EXPECT_THAT(WatchUntil(State::Playing), ElementsAre(State::RestartRequested, State::Intro, State::BoardAppearing,
                                                        State::StartBanner, State::Playing));
    // Leaves time for a late effect of the old run, such as its spin, to show up before the
    // counters are checked.
    RunFor(5.0f);
    EXPECT_THAT(Services().frames->GetFrames(), ElementsAre(FindFrame<GameScreen>()));
    EXPECT_TRUE(test::IsAtRest(GetBoard()));
    Move('r', 3);
    EXPECT_EQ(GetState(), State::Playing);
    EXPECT_EQ(GetMovesLeft(), 8);
    EXPECT_EQ(GetScore(), 150);
    EXPECT_THAT(GetQuestProgress(), ElementsAre(3));
    EXPECT_TRUE(GetSlots().IsIdle());
}

// In the remaining states the menu button cannot be reached.
using enum GameFieldState;
constexpr Moment kMoments[] = {
    {Intro, "Intro"},
    {BoardAppearing, "BoardAppearing"},
    {StartBanner, "StartBanner"},
    {Playing, "Playing"},
    {ShuffleBanner, "ShuffleBanner"},
    {Shuffling, "Shuffling"},
    {QuestsDoneBanner, "QuestsDoneBanner"},
    {BonusMeteors, "BonusMeteors"},
    {BonusFiring, "BonusFiring"},
    {EndBanner, "EndBanner"},
    {Outro, "Outro"},
};
INSTANTIATE_TEST_SUITE_P(, LevelRestart, testing::ValuesIn(kMoments));

} // namespace
