/*
 * Plays a game with no player set up from the logos to the exit, once with the dialogs' effects
 * and once without. The helpers are stages of one path: each starts on the screen where the one
 * before it stopped, so they only work in the order in which the test calls them. See joins the
 * stages by waiting for the next screen, searching it for lacking texts and comparing the
 * navigator's count. At the end the game is shut down and started again to prove that the progress
 * was stored.
 */
#include "Core/Lang/Lang.h"
#include "Game/Level/GameScreen.h"
#include "Game/Menus/OptionsDialog.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/SplashScreen.h"
#include "Tests/Game/Menus/CampaignTest.h"
#include "Tests/Support/BoardPainting.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class FirstRun : public test::DialogEffectsTest {
protected:
    /// Waits for a screen, which must lack no text, and must have that many dialogs of the navigator open.
    template <typename FrameType>
    void See(int openDialogs) {
        // Names the awaited screen in a failure, since the same lines serve all of them.
        SCOPED_TRACE(typeid(FrameType).name());
        WaitFor<FrameType>();
        EXPECT_THAT(ShownTexts(), testing::Each(Not(HasSubstr("<missing>"))));
        EXPECT_EQ(Services().navigator->GetOpenCount(), openDialogs);
    }

    void WatchTheLogos() {
        ASSERT_NE(Start<Game>(), nullptr);
        // Makes a lacking text recognisable to See, which searches the screens for this marker.
        lang::Lang::Instance().SetMissingText(u"<missing>");
        // The splash screen must still stand after 3.9 seconds and be gone after 3.9 + 0.3 = 4.2.
        RunFor(3.9f);
        EXPECT_NE(FindFrame<SplashScreen>(), nullptr);
        RunFor(0.3f);
        EXPECT_EQ(FindFrame<SplashScreen>(), nullptr);
        See<MainMenu>(0);
        EXPECT_THAT(ShownTexts(), Contains(Text("Guest")));
    }

    void GiveAName() {
        ClickLayer(u"main_menu", u"buttons/play/in");
        See<ProfilesDialog>(1);
        EXPECT_FALSE(ShowsButton(u"profile", u"buttons/menu/in"));
        EXPECT_FALSE(ShowsButton(u"profile", u"buttons/next/in"));
        // Typed behind the proposed "Guest", hence the leading space; the menu must greet "Guest
        // Zoe" in the end.
        Type(u" Zoe");
        ClickLayer(u"profile", u"profiles/done/in", {0.0f, 215.0f});
        ClickLayer(u"profile", u"buttons/next/in");
    }

    // The navigator does not count a tutorial, so openDialogs is what lies beneath it: 0 over the
    // board, 1 over the shop.
    void ReadTutorial(std::initializer_list<const char*> pages, int openDialogs) {
        for (const char* page : pages) {
            See<TutorialDialog>(openDialogs);
            EXPECT_THAT(ShownTexts(), Contains(Text(page)));
            ClickLayer(u"tutorial", u"buttons/next/in");
        }
    }

    void WinTheFirstLevel() {
        See<LevelStartDialog>(1);
        BeginLevel();
        ReadTutorial({"TutorialDescription_1_1", "TutorialDescription_1_2"}, 0);
        See<GameScreen>(0);
        // HasFailure ends the loop if a path is not taken, since the moves would then never run
        // out.
        while (GetField().GetState() == GameFieldState::Playing && !HasFailure()) {
            const int moves = GetField().GetTimeLine().GetMovesLeft();
            // Painted anew before each move, because the last one changed the board. The path
            // covers both rows of r, 2 * 8 = 16 cells.
            test::Paint(GetField().GetBoard(), {"rrrrrrrr", "rrrrrrrr", "bbb....."});
            PlayPath({{0, 0}, {7, 0}, {7, 1}, {0, 1}});
            EXPECT_EQ(GetField().GetTimeLine().GetMovesLeft(), moves - 1);
        }
        See<LevelSummaryDialog>(1);
        RunFor(4.0f);
        EXPECT_THAT(ShownTexts(), Contains(Text("WinnerTitle")));
    }

    void VisitTheShopAndTheLevelSelect() {
        ChooseInSummary(u"next");
        ReadTutorial({"TutorialDescription_bonus"}, 1);
        See<UpgradeDialog>(1);
        ClickLayer(u"upgrade", u"done/in");
        See<LevelStartDialog>(1);
        ClickLayer(u"start_end", u"start/menu/in");
        See<LevelSelectDialog>(1);

        ClickLayer(u"level_select", u"upgrades/in");
        See<UpgradeDialog>(1);
        // The bonus tutorial was read on the first visit, so this one gets a second in which it
        // must not open again.
        RunFor(1.0f);
        EXPECT_EQ(FindFrame<TutorialDialog>(), nullptr);
        ClickLayer(u"upgrade", u"done/in");
        See<LevelSelectDialog>(1);
        ClickLayer(u"level_select", u"menu/in");
    }

    template <typename DialogType>
    void LookInto(std::u16string_view menuButton, std::u16string_view layout) {
        See<MainMenu>(0);
        ClickLayer(u"main_menu", menuButton);
        See<DialogType>(1);
        ClickLayer(layout, u"buttons/menu/in");
    }
};

TEST_P(FirstRun, LeadsFromTheLogosThroughEveryScreenToTheExitAndMissesNothing) {
    WatchTheLogos();
    GiveAName();
    WinTheFirstLevel();
    VisitTheShopAndTheLevelSelect();
    LookInto<OptionsDialog>(u"buttons/options/in", u"options");
    LookInto<ProfilesDialog>(u"buttons/profile/in", u"profile");
    // Looks at the exit question and declines it; further down the same question is answered with
    // the next button.
    LookInto<CommonDialog>(u"buttons/exit/in", u"dialog");

    See<MainMenu>(0);
    EXPECT_THAT(ShownTexts(), Contains(Text("Guest") + " Zoe"));
    ClickLayer(u"main_menu", u"buttons/exit/in");
    See<CommonDialog>(1);
    ClickLayer(u"dialog", u"buttons/next/in");
    // RunFor returns false once the game has ended.
    EXPECT_FALSE(RunFor(0.1f));
    EXPECT_EQ(ShutDown(), 0);
    // The pattern must match the whole log, so a single line of another kind, such as an error,
    // fails the test.
    EXPECT_THAT(GetLog(), testing::MatchesRegex("((log |Max texture |[^\n]*Html log file)[^\n]*\n)+"));

    StartInLevelSelect();
    EXPECT_EQ(GetProgress().GetLevelStars(0), 3);
}

INSTANTIATE_TEST_SUITE_P(Effects, FirstRun, testing::Bool(), FirstRun::Name);

} // namespace
