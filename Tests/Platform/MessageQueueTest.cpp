/*
 * Posts input to a MessageQueue, moves a hand-driven clock and checks which messages come out and
 * in which order. Merged mouse moves, double clicks, added key releases and joined characters all
 * show in the messages taken. Keyboard state changes on Take and not on Post, so the order of
 * these calls matters.
 */
#include "Platform/Win32/MessageQueue.h"

#include "Tests/Support/ManualClock.h"

#include <gmock/gmock.h>

namespace platform::win32 {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Id = MessageId;

class MessageQueueTest : public testing::Test {
protected:
    void PostAt(MessageId id, int x, int y = 0) { mQueue.Post({.id = id, .position = {x, y}}); }

    /// Each waiting message's kind and x.
    std::vector<std::pair<MessageId, int>> Drain() {
        std::vector<std::pair<MessageId, int>> taken;
        while (const std::optional<Message> message = mQueue.Take()) {
            taken.emplace_back(message->id, message->position.x);
        }
        return taken;
    }

    // Declared before the queue, so it is built first and destroyed last.
    test::ManualClock mClock;
    MessageQueue mQueue;
};

TEST_F(MessageQueueTest, MouseMovesMergeButNeverAcrossAButton) {
    for (int x = 1; x <= 1000; ++x) {
        PostAt(Id::MouseMove, x);
        if (x == 300) {
            PostAt(Id::LeftButtonDown, x);
        }
    }
    EXPECT_THAT(Drain(),
                ElementsAre(Pair(Id::MouseMove, 300), Pair(Id::LeftButtonDown, 300), Pair(Id::MouseMove, 1000)));

    // The earlier moves have been taken, so this one has nothing to merge with and must be queued
    // anew.
    PostAt(Id::MouseMove, 7);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Id::MouseMove, 7)));
}

TEST_F(MessageQueueTest, TheTimerSpeaksOncePerPeriodAndOnlyWhenNothingWaits) {
    mQueue.StartTimer(10);
    mClock.Advance(0.009);
    EXPECT_THAT(Drain(), ElementsAre());

    // By now 5.009 seconds have passed, about 500 periods of 10 milliseconds. Still a single Timer
    // comes out, and only after the move, although it was due earlier.
    mClock.Advance(5.0);
    PostAt(Id::MouseMove, 1);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Id::MouseMove, 1), Pair(Id::Timer, 0)));
}

TEST_F(MessageQueueTest, ASecondPressIsADoubleClickOnlyWhenSoonNearAndOfTheSameButton) {
    // Both limits are inclusive: half a second and 4 units on each axis still make a double click,
    // 0.501 seconds or 5 units don't.
    const struct {
        double seconds;
        Point moved;
        MessageId second;
        MessageId expected;
    } cases[] = {
        {0.5, {4, -4}, Id::LeftButtonDown, Id::LeftButtonDoubleClick},
        {0.501, {0, 0}, Id::LeftButtonDown, Id::LeftButtonDown},
        {0.1, {5, 0}, Id::LeftButtonDown, Id::LeftButtonDown},
        {0.1, {0, -5}, Id::LeftButtonDown, Id::LeftButtonDown},
        {0.1, {0, 0}, Id::RightButtonDown, Id::RightButtonDown},
    };
    for (const auto& each : cases) {
        // Forgets the presses of the previous case, which could otherwise pair with the first one
        // here.
        mQueue = {};
        PostAt(Id::LeftButtonDown, 0);
        mClock.Advance(each.seconds);
        PostAt(each.second, each.moved.x, each.moved.y);
        EXPECT_EQ(Drain().back().first, each.expected) << "case " << &each - cases;
    }
}

TEST_F(MessageQueueTest, AThirdQuickPressIsAPlainPressAgain) {
    for (int press = 0; press < 3; ++press) {
        PostAt(Id::RightButtonDown, 0);
    }
    // A double click uses up both presses, so the third has no earlier one to pair with.
    EXPECT_THAT(Drain(), ElementsAre(Pair(Id::RightButtonDown, 0), Pair(Id::RightButtonDoubleClick, 0),
                                     Pair(Id::RightButtonDown, 0)));
}

TEST_F(MessageQueueTest, TheKeyboardStateFollowsTheMessagesTakenAndShiftIsDownWhileEitherShiftIs) {
    mQueue.Post({.id = Id::KeyDown, .key = VirtualKey::LeftShift});
    mQueue.Post({.id = Id::KeyDown, .key = VirtualKey::RightShift});
    mQueue.Post({.id = Id::KeyUp, .key = VirtualKey::LeftShift});
    mQueue.Post({.id = Id::KeyUp, .key = VirtualKey::RightShift});
    EXPECT_TRUE(mQueue.GetKeyboardState().none());

    // Both keys arrive as Shift. The third message releases the left one while the right is still
    // held, so the state stays down until the fourth.
    for (const bool down : {true, true, true, false}) {
        EXPECT_EQ(mQueue.Take().value().key, VirtualKey::Shift);
        EXPECT_EQ(mQueue.GetKeyboardState()[IndexOf(VirtualKey::Shift)], down);
    }
}

TEST_F(MessageQueueTest, AKeyThatGoesDownAgainAfterAnotherKeyGetsItsMissingRelease) {
    // Z directly after Z counts as key repeat and gets no release. A after Z does: a KeyUp is put
    // in before the last KeyDown.
    for (const VirtualKey key : {VirtualKey::A, VirtualKey::Z, VirtualKey::Z, VirtualKey::A}) {
        mQueue.Post({.id = Id::KeyDown, .key = key});
    }
    const auto down = Pair(Id::KeyDown, 0);
    EXPECT_THAT(Drain(), ElementsAre(down, down, down, Pair(Id::KeyUp, 0), down));
}

TEST_F(MessageQueueTest, ACharacterJoinsItsKeyPressOrGetsOneOfItsOwn) {
    mQueue.Post({.id = Id::KeyDown, .key = VirtualKey::A});
    mQueue.PostCharacter(u'Ä');
    mQueue.PostCharacter(u'ж');

    EXPECT_EQ(ToUnicode(mQueue.Take().value().keyData), u'Ä');
    // The press of A already carries the first character, so this one gets a message of its own,
    // and a KeyUp that the test did not post follows.
    EXPECT_EQ(ToUnicode(mQueue.Take().value().keyData), u'ж');
    EXPECT_THAT(Drain(), ElementsAre(Pair(Id::KeyUp, 0)));
}

} // namespace
} // namespace platform::win32
