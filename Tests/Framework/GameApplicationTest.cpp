/*
 * Starts a sample game on a virtual desktop and device and checks its life from start-up to exit
 * code, its switches between window and full screen, and the replacement of its screens.
 * ApplicationDriver plays the outside world: Start returns the game or null, Step runs passes of
 * its loop and tells whether it goes on, and ShutDown returns the exit code. RunningGameTest
 * supplies a windowed game that has already done one pass, while ModeListener records the mode
 * messages.
 */
#include "Core/Widget/FrameManager.h"
#include "Framework/SwitchScreenModeMessage.h"
#include "Tests/Support/ApplicationDriver.h"
#include "Tests/Support/Sample/SampleGame.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

namespace test {
namespace {

using platform::win32::Rect;
using platform::win32::Size;
using platform::win32::WindowStyle;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Size kFullHd{1920, 1080};

struct ModeListener {
    ModeListener() { SwitchScreenModeMessage::Subscribe(this, &ModeListener::OnSwitch); }
    ~ModeListener() { SwitchScreenModeMessage::Unsubscribe(this); }

    void OnSwitch(const SwitchScreenModeMessage& message) {
        heard.push_back(message.windowed);
        for (const ModeListener* listener : silences) {
            SwitchScreenModeMessage::Unsubscribe(listener);
        }
    }

    std::vector<bool> heard;
    std::vector<const ModeListener*> silences;
};

TEST(StartUpTest, AGameRunsOnItsDataFolderUntilItsWindowIsClosedAndCanStartAgain) {
    const TempFolder content;
    content.Write("data/game.xml", "<Game><Music/></Game>");
    ASSERT_TRUE(Picture::Noise(16, 8).SavePng(content.Write("logo/icon.png", "")));
    ApplicationDriver driver({.dataPath = content.Path()});
    // The second run uses the same driver and folder, so anything the first left behind, such as a
    // held instance lock, would show here.
    for (int run = 0; run < 2; ++run) {
        SampleGame* game = driver.Start<SampleGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->GetGameDocument().RootElement(), nullptr);
        EXPECT_NE(game->GetGameDocument().RootElement()->FirstChildElement("Music"), nullptr);
        EXPECT_EQ(driver.GetDesktop().GetWindow()->caption, u"Sample");
        EXPECT_EQ(driver.GetDesktop().GetWindow()->iconSize, (Size{16, 8}));

        driver.Step(3);
        EXPECT_EQ(game->framesUpdated, 3);
        driver.Type(u"Anna 77");
        EXPECT_EQ(game->GetScreen().typed, u"Anna 77");

        driver.CloseWindow();
        EXPECT_EQ(driver.ShutDown(), 0);
        EXPECT_THAT(driver.GetAppData().Read(SampleGame::kLogPath), testing::EndsWith("</body></html>"));
    }
}

TEST(StartUpTest, ABadCommandLineIsNamedAndFailsBeforeThePerUserFolderExists) {
    // Each case pairs the arguments with the text the log must contain: a missing or surplus value
    // gets the usage, a folder that does not exist gets its own name.
    const std::pair<std::vector<std::u16string>, const char*> cases[] = {
        {{u"--data_path"}, "--data_path <folder>"},
        {{u"--data_path", u".", u"."}, "--data_path <folder>"},
        {{u"--data_path", u"no/such/folder"}, "no/such/folder"},
        {{u"--pack"}, "--pack <name>"},
    };
    for (const auto& [arguments, reason] : cases) {
        ApplicationDriver driver({.arguments = arguments});
        EXPECT_EQ(driver.Start<SampleGame>(), nullptr);
        EXPECT_EQ(driver.ShutDown(), 1);
        EXPECT_THAT(driver.GetLog(), HasSubstr(reason));
        // An empty folder means that not even a log file was begun, so the reason has to reach the
        // driver's log instead.
        EXPECT_TRUE(std::filesystem::is_empty(driver.GetAppData().Path()));
    }
}

TEST(StartUpTest, AFailureAfterTheWindowExistsEndsTheProgramWithOne) {
    ApplicationDriver driver;
    EXPECT_EQ(driver.Start<SampleGame>(SampleSettings{.failInitGame = true}), nullptr);
    EXPECT_EQ(driver.ShutDown(), 1);
    EXPECT_FALSE(driver.GetDesktop().GetWindow());
    EXPECT_THAT(driver.GetAppData().Read(SampleGame::kLogPath), HasSubstr("Cannot start the screen"));
}

TEST(StartUpTest, ASecondStartEndsQuietlyBeforeTheSettingsAndTheLog) {
    ApplicationDriver driver;
    // The lock is named after the log's folder, so the one taken below is the one the sample game
    // finds taken.
    const auto log = driver.GetAppData().Write(SampleGame::kLogPath, "running");
    platform::win32::InstanceLock runningGame;
    ASSERT_TRUE(runningGame.Acquire(log.parent_path().u16string()));

    const SampleGame* game = driver.Start<SampleGame>();
    ASSERT_NE(game, nullptr);
    // Start still returns a game here, but its first pass already reports the end.
    EXPECT_FALSE(driver.Step());
    EXPECT_FALSE(game->settingsLoaded);
    EXPECT_EQ(driver.ShutDown(), 0);
    EXPECT_EQ(driver.GetAppData().Read(SampleGame::kLogPath), "running");
    EXPECT_TRUE(platform::win32::InstanceLock::TakeRaiseRequest());
}

class RunningGameTest : public testing::Test {
protected:
    void SetUp() override {
        mGame = mDriver.Start<SampleGame>(SampleSettings{.windowed = true});
        ASSERT_NE(mGame, nullptr);
        mDriver.Step();
    }

    const VirtualDesktop::WindowState& Window() { return mDriver.GetDesktop().GetWindow().value(); }

    /// Whether the next pass presents a frame.
    bool Presents() {
        // The count must rise by exactly one, and a frame without draws does not pass, so merely
        // presenting an empty picture gives false.
        const std::size_t before = mDriver.GetDevice().PresentCount();
        mDriver.Step();
        return mDriver.GetDevice().PresentCount() == before + 1 && !mDriver.GetDevice().LastFrame().draws.empty();
    }

    ApplicationDriver mDriver{{.monitor = kFullHd}};
    SampleGame* mGame = nullptr;
    // Constructed before SetUp runs, so it would also hear a message sent during start-up; the
    // tests expect none.
    ModeListener mListener;
};

TEST_F(RunningGameTest, ASwitchThereAndBackRestoresTheWindowAndTellsTheSubscribers) {
    mDriver.GetDesktop().DragWindowTo({40, 70});
    mDriver.PressAltEnter();
    EXPECT_EQ(Window().style, WindowStyle::Popup);
    EXPECT_EQ(Window().client, (Rect{{}, kFullHd}));
    EXPECT_FALSE(mGame->IsWindowed());
    EXPECT_TRUE(Presents());

    mDriver.PressAltEnter();
    EXPECT_EQ(Window().style, WindowStyle::Captioned);
    EXPECT_EQ(Window().client, (Rect{{40, 70}, {1366, 768}}));
    EXPECT_TRUE(mGame->IsWindowed());
    EXPECT_TRUE(Presents());
    EXPECT_THAT(mListener.heard, ElementsAre(false, true));
}

TEST_F(RunningGameTest, AFailedSwitchGoesBackToTheOldModeAndSendsNothing) {
    // The loop value is the mode in force when a pass begins. The successful switch at the end of
    // the first pass turns true into false for the second, and its message is cleared so that
    // heard starts empty again.
    for (const bool windowed : {true, false}) {
        const Rect client = Window().client;
        mDriver.GetDevice().FailNextReset(platform::d3d::Status::OutOfVideoMemory);
        EXPECT_TRUE(Failed(mGame->SwitchScreenMode()));
        EXPECT_EQ(mGame->IsWindowed(), windowed);
        EXPECT_EQ(Window().client, client);
        EXPECT_TRUE(Presents());
        EXPECT_THAT(mListener.heard, ElementsAre());

        ASSERT_TRUE(Succeeded(mGame->SwitchScreenMode()));
        mListener.heard.clear();
    }
}

TEST_F(RunningGameTest, ANewScreenReplacesTheOldOneUnlessItFailsToStart) {
    const base::WatchPtr<widget::Frame> first = mGame->GetCurrentScreen();
    auto broken = std::make_unique<SampleScreen>();
    broken->failStart = true;
    EXPECT_TRUE(Failed(mGame->SetCurrentScreen(std::move(broken))));
    mDriver.Step();
    EXPECT_EQ(mGame->GetCurrentScreen(), first.Get());
    EXPECT_THAT(mGame->GetFrameManager()->GetFrames(), ElementsAre(first.Get()));

    // Two changes without a pass in between: the middle screen must go as well, since after the
    // Step only the current one is left among the frames.
    ASSERT_TRUE(Succeeded(mGame->SetCurrentScreen(std::make_unique<SampleScreen>())));
    ASSERT_TRUE(Succeeded(mGame->SetCurrentScreen(std::make_unique<SampleScreen>())));
    EXPECT_TRUE(first) << "its handler may still be running";
    mDriver.Step();
    EXPECT_FALSE(first);
    EXPECT_THAT(mGame->GetFrameManager()->GetFrames(), ElementsAre(mGame->GetCurrentScreen()));
    // The game's 1024 units are centred in the visible 1366: (1024 - 1366) / 2 = -171.
    EXPECT_EQ(mGame->GetScreen().GetRect(), (math::Rect{-171, 0, 1366, 768}));
}

TEST_F(RunningGameTest, AFrameThatFailsHalfwayCostsOnlyItself) {
    mGame->GetScreen().failDraw = true;
    EXPECT_FALSE(Presents());
    mGame->GetScreen().failDraw = false;
    EXPECT_TRUE(Presents());
}

TEST_F(RunningGameTest, AMinimisedGameStandsStillAndCanStillBeFinished) {
    mDriver.GetDesktop().SetMinimized(true);
    // Lets the minimising take effect before the count is read, or a frame still under way could
    // be counted as one too many.
    mDriver.Settle();
    const int frames = mGame->framesUpdated;
    mDriver.Step(5);
    EXPECT_EQ(mGame->framesUpdated, frames);

    mGame->Finish();
    EXPECT_FALSE(mDriver.Step(2));
}

TEST(ScreenModeTest, AMonitorTooLowForAWindowStaysFullScreenAndKeepsThePlayersChoice) {
    // The client area alone would take all 768 rows and leave none for the caption, so the window
    // stays a popup. IsWindowed still gives true, as it reports the chosen mode and not the style
    // in use.
    ApplicationDriver driver({.monitor = {1366, 768}});
    const SampleGame* game = driver.Start<SampleGame>(SampleSettings{.windowed = true});
    ASSERT_NE(game, nullptr);
    const ModeListener listener;
    driver.PressAltEnter();
    EXPECT_EQ(driver.GetDesktop().GetWindow()->style, WindowStyle::Popup);
    EXPECT_EQ(driver.GetDevice().ResetCount(), 0U);
    EXPECT_TRUE(game->IsWindowed());
    EXPECT_THAT(listener.heard, ElementsAre());
}

TEST(ScreenModeTest, SubscribersMayLeaveWhileTheMessageIsDelivered) {
    ModeListener listeners[2];
    // The first listener removes itself and the second during the first message. The second is
    // then skipped although it was subscribed when Send began, and the later message reaches
    // neither. The destructors unsubscribe both once more, so that has to be harmless.
    listeners[0].silences = {&listeners[0], &listeners[1]};
    SwitchScreenModeMessage::Send({.windowed = true});
    SwitchScreenModeMessage::Send({.windowed = false});
    EXPECT_THAT(listeners[0].heard, ElementsAre(true));
    EXPECT_THAT(listeners[1].heard, ElementsAre());
}

} // namespace
} // namespace test
