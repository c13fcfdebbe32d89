/*
 * Feeds mouse, keyboard and window messages to a window on a virtual desktop and compares what
 * comes out as lines of text. Messages wait on the desktop until Events pumps them through the
 * window's Update; the input object reports them to the Journal, and Events returns the collected
 * lines. NotingWindow writes activations to the same journal. Coordinates are halved on the way,
 * so pixel (20, 40) appears as 10,20.
 */
#include "Core/App/Window.h"

#include "Core/Input/Win32/InputWin32.h"
#include "Tests/Support/EventJournal.h"
#include "Tests/Support/ManualClock.h"
#include "Tests/Support/VirtualDesktop.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using platform::win32::Cursor;
using platform::win32::MessageId;
using test::VirtualKey;
using testing::ElementsAre;

/// One game unit is two pixels.
class HalvingConverter final : public input::CoordConverter {
    math::Vector2 ScreenToGame(math::Vector2 point) const override { return point * 0.5f; }
    math::Vector2 RotatePoint(math::Vector2 point, input::Orientation /*orientation*/) const override { return point; }
};

class Journal final : public test::EventJournal<input::InputListener> {
public:
    // The exchange empties the journal, so a call returns just what came since the previous one.
    std::vector<std::string> Take() { return std::exchange(mLines, {}); }
    void Note(const std::string& line) override { mLines.push_back(line); }

private:
    std::vector<std::string> mLines;
};

class NotingWindow final : public Window {
public:
    NotingWindow(input::InputWin32& input, Journal& journal) : Window(input, {}), mJournal(journal) {}

    bool closable = true;

private:
    bool CanClose() override { return closable; }
    void OnActivate() override { mJournal.Note("activate"); }
    void OnDeactivate() override { mJournal.Note("deactivate"); }

    Journal& mJournal;
};

class WindowTest : public testing::Test {
protected:
    static constexpr Size kClient{800, 600};

    // Creation happens here and not in a constructor because ASSERT_TRUE returns from the function
    // on failure, which a constructor does not allow.
    void SetUp() override {
        ASSERT_TRUE(Succeeded(mWindow.Create({{100, 50}, Window::GetOuterSize(kClient)}, kClient, true, u"Title")));
    }

    /// Lets the window take every message and then one tick of its timer, with no frame in between.
    std::vector<std::string> Events() {
        while (!mDesktop.IsIdle()) {
            IgnoreResult(mWindow.Update(0.0f));
        }
        // The clock stands still while the queue drains and moves 10 ms afterwards, so that the
        // timer is due in the last update.
        mClock.Advance(0.010);
        IgnoreResult(mWindow.Update(0.0f));
        return mJournal.Take();
    }

    // The order matters: the input refers to the journal and the converter, and the window to the
    // input, so those must be built before their users and destroyed after them.
    test::ManualClock mClock;
    test::VirtualDesktop mDesktop;
    Journal mJournal;
    HalvingConverter mConverter;
    input::InputWin32 mInput{mJournal, mConverter};
    NotingWindow mWindow{mInput, mJournal};
};

TEST_F(WindowTest, AMoveDragsWhileAButtonIsHeldButNotAfterADoubleClick) {
    mDesktop.MoveMouse({20, 40});
    mDesktop.PressButton();
    mDesktop.MoveMouse({22, 40});
    mDesktop.ReleaseButton();
    // No time has passed since the first press and the mouse has stayed at (22, 40), so this is a
    // double click; the move that follows is then no drag although the button is down.
    mDesktop.PressButton();
    mDesktop.MoveMouse({60, 40});
    mDesktop.ReleaseButton();
    mDesktop.PressButton(test::Button::Right);
    mDesktop.MoveMouse({80, 40});
    // Two notches give -240, at 120 a notch.
    mDesktop.TurnWheel(-2);
    EXPECT_THAT(Events(), ElementsAre("move 10,20", "down 10,20 1", "drag 11,20", "up 11,20 1", "double 11,20 1",
                                      "move 30,20", "up 30,20 1", "down 30,20 3", "drag 40,20", "wheel 40,20 -240"));
}

TEST_F(WindowTest, LeavingTheClientAreaSendsOneMoveAndOneLeaveAndBringsTheArrowBack) {
    mWindow.SetSystemCursorVisible(false);
    mDesktop.MoveMouse({798, 0});
    EXPECT_THAT(Events(), ElementsAre("move 399,0"));
    EXPECT_EQ(mDesktop.GetCursor(), Cursor::None);

    // The client area is 800 pixels wide, so x = 800 is the first column outside it; the move
    // still arrives, halved to 400, before the leave.
    mDesktop.MoveMouse({800, 0});
    EXPECT_THAT(Events(), ElementsAre("move 400,0", "leave 400,0"));
    EXPECT_EQ(mDesktop.GetCursor(), Cursor::Arrow);
    // A further timer tick must not send a second leave.
    EXPECT_THAT(Events(), ElementsAre());
}

// Letters report their lower-case character, so Z gives 122; Oem8 has no code and still sends both
// events, with 0.
TEST_F(WindowTest, KeysReportTheEnginesCodes) {
    const std::pair<VirtualKey, int> cases[] = {
        {VirtualKey::Return, 271}, {VirtualKey::Oem1, 59},   {VirtualKey::Z, 122},       {VirtualKey::Digit9, 57},
        {VirtualKey::Back, 8},     {VirtualKey::F15, 296},   {VirtualKey::Numpad9, 265}, {VirtualKey::Delete, 127},
        {VirtualKey::Left, 276},   {VirtualKey::Prior, 280}, {VirtualKey::Oem8, 0},
    };
    for (const auto& [key, code] : cases) {
        mDesktop.TapKey(key);
        EXPECT_THAT(Events(), ElementsAre("key " + std::to_string(code), "keyup " + std::to_string(code)));
    }
}

TEST_F(WindowTest, AutoRepeatRepeatsOnlyTheCharacterButASecondPressWithinAFrameIsAPress) {
    mDesktop.PressKey(VirtualKey::A, u'a');
    // A is still held, so the press in this tap is an auto-repeat and yields just a character. Its
    // release ends the hold, which makes the next press a full one again.
    mDesktop.TapKey(VirtualKey::A, u'a');
    mDesktop.PressKey(VirtualKey::A, u'A');
    EXPECT_THAT(Events(), ElementsAre("key 97", "char a", "char a", "keyup 97", "key 97", "char A"));
}

TEST_F(WindowTest, EnterAsksForASwitchOnlyWhileAltIsHeldAndIsThenNoKeyPress) {
    mDesktop.PressAltEnter();
    // Alt has the code 0. The press of Enter turns into the request and leaves no key line, but
    // its release still arrives as keyup 271.
    EXPECT_THAT(Events(), ElementsAre("key 0", "keyup 271", "keyup 0"));
    EXPECT_TRUE(mWindow.TakeSwitchRequest());

    mDesktop.TapKey(VirtualKey::RightMenu);
    mDesktop.PressKey(VirtualKey::Return);
    EXPECT_THAT(Events(), ElementsAre("key 0", "keyup 0", "key 271"));
    // The first request was already taken and Alt is up again, so this Enter leaves nothing to
    // take.
    EXPECT_FALSE(mWindow.TakeSwitchRequest());
}

TEST_F(WindowTest, TheWindowIsActiveWhileItHasTheFocusAndIsNotMinimised) {
    mDesktop.SetFocused(true);
    mDesktop.SetMinimized(true);
    mDesktop.SetFocused(false);
    mDesktop.SetMinimized(false);
    // The first focus reports nothing, as the window already counts as active. Minimising
    // deactivates it, losing the focus then changes nothing more, and restoring it without the
    // focus does not activate it.
    EXPECT_THAT(Events(), ElementsAre("deactivate"));

    mDesktop.SetFocused(true);
    EXPECT_THAT(Events(), ElementsAre("activate"));
}

TEST_F(WindowTest, ADisabledWindowStaysMinimised) {
    mDesktop.SetMinimized(true);
    // The disabled case has to come first, because the enabled one restores the window.
    for (const bool enabled : {false, true}) {
        mDesktop.Post({.id = MessageId::Enable, .enabled = enabled});
        mDesktop.Post({.id = MessageId::QueryOpen});
        Events();
        EXPECT_EQ(mWindow.IsMinimized(), !enabled);
    }
}

TEST_F(WindowTest, ClosingEndsTheTaskUnlessTheWindowRefusesAndTheExitCommandDoesNotAsk) {
    mWindow.closable = false;
    mDesktop.CloseWindow();
    Events();
    EXPECT_FALSE(mWindow.IsFinished());
    EXPECT_TRUE(mDesktop.GetWindow()->visible);

    // The window would still refuse to close, yet this command ends it.
    mDesktop.Post({.id = MessageId::Command, .command = Window::kExitCommand});
    Events();
    EXPECT_TRUE(mWindow.IsFinished());
    EXPECT_FALSE(mDesktop.GetWindow()->visible);
}

} // namespace
} // namespace app
