// The sample game's executable in a real window, driven from outside.

#include "Tests/Support/Sample/SampleGame.h"
#include "Tests/Support/XSession.h"

#include <gmock/gmock.h>

#include <csignal>

namespace test {
namespace {

using platform::win32::Point;
using platform::win32::Size;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Size kScreen{1600, 1000};
constexpr Size kWindowClient{1366, 768};
// The marker's corner is at 271,200 in the window, and 20 more lies within it. In full screen the
// same point, 120,220 in game units, falls at (120 + 102) * 1600 / 1228 = 289 and 220 * 1000 / 768
// = 286.
constexpr Point kInsideMarkerInWindow{271 + 20, 200 + 20};
// 1228 units are visible, from x = -102 on.
constexpr Point kInsideMarkerOnScreen{289, 286};

enum class Start { Windowed, FullScreen };

class RealWindowTest : public testing::Test {
protected:
    explicit RealWindowTest(XSession::WindowManager manager = XSession::WindowManager::Openbox,
                            Start start = Start::Windowed)
        : mSession(kScreen, manager), mStart(start) {}

    void SetUp() override {
        const bool windowed = mStart == Start::Windowed;
        // The empty environment leaves out SAMPLE_WINDOWED, and the game then starts in full
        // screen.
        mGame = windowed ? Launch() : Launch({});
        mWindow = mSession.FindWindow(*mGame);
        // The marker's colour on the screen proves that the game has drawn, so a test may send
        // input at once.
        ASSERT_TRUE(Shows(windowed ? kInsideMarkerInWindow : kInsideMarkerOnScreen, SampleScreen::kMarkerColor))
            << mGame->GetOutput() << mGame->GetErrors() << mSession.Do({"getwindowgeometry", mWindow});
    }

    std::unique_ptr<ChildProcess> Launch(Environment environment = {{"SAMPLE_WINDOWED", "1"}}) const {
        return mSession.Launch({SAMPLE_GAME_PATH}, std::move(environment));
    }

    /// Waits for the game to say these lines in this order, after those that were last waited for.
    testing::AssertionResult Says(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::size_t at = 0;
            const auto said = [&] {
                // The added newline lets the first line of the output match as a whole line too.
                // Other lines may stand between the expected ones, and are skipped.
                at = ("\n" + mGame->GetOutput()).find("\n" + line + "\n", mHeard);
                return at != std::string::npos;
            };
            if (!Eventually(said)) {
                return testing::AssertionFailure() << "no '" << line << "' in:\n" << mGame->GetOutput().substr(mHeard);
            }
            // Ends on the newline after the line, which the next search needs as its leading one.
            // If the output is the lines a and b, a is found at 0 and this gives 2, where the
            // search for b begins. In the output without the added newline, 2 is the start of b.
            mHeard = at + line.size() + 1;
        }
        return testing::AssertionSuccess();
    }

    /// Waits for a pixel of the client area to take a colour.
    bool Shows(Point point, std::uint32_t color) const {
        // The server draws the pointer into the screen, so it must stand elsewhere.
        constexpr Point kAside{8, 8};
        return Eventually([&] {
            // Measured anew at each try, because the window may move while its mode changes. The
            // pointer is left at kAside, so a test has to place it again afterwards.
            const Point origin = mSession.Locate(mWindow, kAside) - kAside;
            return mSession.Screenshot().At(origin.x + point.x, origin.y + point.y) == color;
        });
    }

    // A failed assertion in here leaves only this method, and the calling test goes on.
    void GoFullScreenAndBack() {
        mSession.Do({"key", "alt+Return"});
        ASSERT_TRUE(Says({"full screen"}));
        EXPECT_TRUE(Eventually([&] { return mSession.GetClientSize(mWindow) == kScreen; }));
        EXPECT_TRUE(Shows(kInsideMarkerOnScreen, SampleScreen::kMarkerColor));
        EXPECT_TRUE(Shows({1599, 999}, SampleScreen::kOutsideColor));
        mSession.Do({"mousemove", "800", "500"});
        // The middle of the screen is the middle of the game: 800 * 1228 / 1600 - 102 = 512 and
        // 500 * 768 / 1000 = 384.
        EXPECT_TRUE(Says({"move 512,384"}));

        mSession.Do({"key", "alt+Return"});
        ASSERT_TRUE(Says({"windowed"}));
        EXPECT_TRUE(Eventually([&] { return mSession.GetClientSize(mWindow) == kWindowClient; }));
        EXPECT_TRUE(Shows({271, 200}, SampleScreen::kMarkerColor));
        // One pixel up and left of the marker's corner, so that even a small shift of the picture
        // shows.
        EXPECT_TRUE(Shows({270, 199}, SampleScreen::kDesignColor));
    }

    XSession mSession;
    Start mStart;
    std::unique_ptr<ChildProcess> mGame;
    std::string mWindow;
    // Counts in the output of mGame, so it has to go back to 0 if a test replaces the game and
    // then calls Says.
    std::size_t mHeard = 0;
};

TEST_F(RealWindowTest, TheMouseArrivesInGameUnitsAndADragThatLeavesTheWindowGetsItsRelease) {
    // A margin of 171 pixels lies left of the game's x = 0.
    mSession.MoveMouse(mWindow, {171, 300});
    mSession.Do({"click", "1", "mousemove_relative", "10", "0", "mousedown", "1"});
    ASSERT_TRUE(Says({"down 0,300 1", "up 0,300 1", "down 10,300 1"}));

    // Past the window's right edge at 1366, and 1400 - 171 = 1229.
    mSession.MoveMouse(mWindow, {1400, 300});
    ASSERT_TRUE(Says({"drag 1229,300", "leave 1229,300"}));
    mSession.Do({"mouseup", "1"});
    ASSERT_TRUE(Says({"up 1229,300 1"}));

    mSession.MoveMouse(mWindow, {671, 100});
    mSession.Do({"click", "4", "click", "3"});
    EXPECT_TRUE(Says({"wheel 500,100 120", "down 500,100 3"}));
}

TEST_F(RealWindowTest, TypingWithoutAnyDelayLosesNothing) {
    mSession.Do({"type", "--delay", "0", "Anna 77"});
    mSession.Do({"key", "Caps_Lock", "b", "Caps_Lock", "BackSpace", "Return"});
    // A capital and a small a share key 97 and differ in the char line. The second n and the
    // second 7 are listed by their chars alone, which Says permits.
    EXPECT_TRUE(Says({"key 97", "char A", "key 110", "char n", "char n", "key 97", "char a", "key 32", "char  ",
                      "key 55", "char 7", "char 7", "key 98", "char B", "key 8", "key 271"}));
}

TEST_F(RealWindowTest, AltEnterCoversTheScreenAndComesBackToTheSamePlaceWithoutLosingTheFocus) {
    const Point origin = mSession.Locate(mWindow, {});
    GoFullScreenAndBack();
    EXPECT_EQ(mSession.Locate(mWindow, {}), origin);
    EXPECT_THAT(mGame->GetOutput(), Not(HasSubstr("deactivate")));
}

TEST_F(RealWindowTest, AnotherWindowDeactivatesTheGameAndTheCloseButtonEndsItCleanly) {
    // With the same data folder this start would give way to the running game, as in the test
    // after this one.
    const TempFolder otherUser;
    const auto other = Launch({{"XDG_DATA_HOME", otherUser.Path()}});
    const std::string otherWindow = mSession.FindWindow(*other);
    EXPECT_TRUE(Says({"deactivate"}));
    EXPECT_TRUE(Eventually([&] { return mSession.GetClientSize(otherWindow) == kScreen; }));

    mSession.Do({"windowactivate", "--sync", mWindow});
    EXPECT_TRUE(Says({"activate"}));
    mSession.Do({"key", "alt+F4"});
    EXPECT_EQ(mGame->Wait(), 0) << mGame->GetErrors();
    EXPECT_THAT(mSession.GetHome().Read(SampleGame::kLogPath), testing::EndsWith("</body></html>"));
}

TEST_F(RealWindowTest, ASecondStartRestoresTheFirstAndLeavesItsLogButAKilledGameBlocksNobody) {
    mSession.Do({"windowminimize", "--sync", mWindow});
    ASSERT_TRUE(Says({"deactivate"}));
    const std::string log = mSession.GetHome().Read(SampleGame::kLogPath);

    EXPECT_EQ(Launch()->Wait(), 0);
    EXPECT_TRUE(Says({"activate"}));
    EXPECT_TRUE(mSession.IsActive(mWindow));
    EXPECT_EQ(mSession.GetHome().Read(SampleGame::kLogPath), log);

    // This signal cannot be caught, so the game has no chance to tidy up. The wait makes sure that
    // it is gone before the next start.
    mGame->Signal(SIGKILL);
    mGame->Wait();
    mGame = Launch();
    EXPECT_NE(mSession.FindWindow(*mGame), "");
}

class FullScreenStartTest : public RealWindowTest {
protected:
    FullScreenStartTest() : RealWindowTest(XSession::WindowManager::Openbox, Start::FullScreen) {}
};

TEST_F(FullScreenStartTest, AltEnterPutsTheFrameOfTheWindowAtTheTopLeftCornerOfTheScreen) {
    mSession.Do({"key", "alt+Return"});
    ASSERT_TRUE(Says({"windowed"}));
    ASSERT_TRUE(Eventually([&] { return mSession.GetClientSize(mWindow) == kWindowClient; }));
    ASSERT_TRUE(Shows(kInsideMarkerInWindow, SampleScreen::kMarkerColor));

    const Point client = mSession.Locate(mWindow, {});
    // At 0 the loop over the rows would check nothing and pass.
    ASSERT_GT(client.y, 0) << "The window has no title bar";
    mSession.MoveMouse(mWindow, {kWindowClient.width / 2, kWindowClient.height / 2});
    const Picture screen = mSession.Screenshot();
    // The window stands at the top left and is 1366 wide, so it does not reach the last pixel of
    // the screen, which gives the desktop's colour.
    const std::uint32_t desktop = screen.At(kScreen.width - 1, kScreen.height - 1);
    // All between the screen's edges and the client area is frame: title bar above, border to the left.
    constexpr int kAlongEdge = 100;
    std::vector<int> desktopRowsAbove;
    for (int y = 0; y < client.y; ++y) {
        if (screen.At(client.x + kAlongEdge, y) == desktop) {
            desktopRowsAbove.push_back(y);
        }
    }
    std::vector<int> desktopColumnsLeft;
    for (int x = 0; x < client.x; ++x) {
        if (screen.At(x, client.y + kAlongEdge) == desktop) {
            desktopColumnsLeft.push_back(x);
        }
    }
    EXPECT_THAT(desktopRowsAbove, IsEmpty()) << "client area at " << client.x << "," << client.y;
    EXPECT_THAT(desktopColumnsLeft, IsEmpty()) << "client area at " << client.x << "," << client.y;
}

class BareDisplayTest : public RealWindowTest {
protected:
    BareDisplayTest() : RealWindowTest(XSession::WindowManager::None) {}
};

TEST_F(BareDisplayTest, TheModeSwitchesWithoutAWindowManagerToo) {
    GoFullScreenAndBack();
}

TEST_F(BareDisplayTest, ThePointerFollowsThePictureInAWindowThatWasGivenAnotherSize) {
    // Half of 1366 by 768, so one pixel counts for two units: the marker's 291,220 is looked for
    // at 145,110, and the pointer at 300,150 arrives as 300 * 2 - 171 = 429 and 150 * 2 = 300.
    mSession.Do({"windowsize", "--sync", mWindow, "683", "384"});
    ASSERT_TRUE(Shows({145, 110}, SampleScreen::kMarkerColor));

    mSession.MoveMouse(mWindow, {300, 150});
    mSession.Do({"click", "1", "click", "4"});
    EXPECT_TRUE(Says({"move 429,300", "down 429,300 1", "wheel 429,300 120"}));
    // Beyond the width of 683, and 700 * 2 - 171 = 1229.
    mSession.MoveMouse(mWindow, {700, 150});
    EXPECT_TRUE(Says({"leave 1229,300"}));
}

} // namespace
} // namespace test
