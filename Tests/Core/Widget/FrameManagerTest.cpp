/*
 * These tests cover how the frame manager orders its frames, routes input to them, handles queued
 * changes and treats frames that die or remove themselves. Named probe frames write to one
 * journal, and the expected strings fix the exact order of events. Changes are made at once with
 * When::Now or queued with When::Deferred until Update has updated the widgets. Frames are either
 * lent by reference or handed over, and only the latter may be deleted by the manager.
 */
#include "Tests/Core/Widget/Probes.h"

#include <gmock/gmock.h>

namespace widget {
namespace {

using testing::ElementsAre;

class FrameManagerTest : public ManagerTest {
protected:
    /// Hands a new frame to the manager.
    base::WatchPtr<Frame> Give(const std::string& name, When when) {
        auto frame = std::make_unique<ProbeFrame>(journal, name);
        // The only handle left once ownership has moved to the manager. It becomes empty when the
        // frame is deleted.
        const base::WatchPtr<Frame> watched(frame.get());
        Did(manager.AddFrame(std::move(frame), FrameMode::Screen, Focus::Leave, when));
        return watched;
    }

    // The three areas are nested: (30, 30) lies in the overlay and the screen but outside the
    // modal frame, and (70, 70) only in the screen.
    ProbeFrame screen{journal, "screen"};
    ProbeFrame overlay{journal, "overlay", {0, 0, 50, 50}};
    ProbeFrame modal{journal, "modal", {0, 0, 20, 20}};
};

TEST_F(FrameManagerTest, FramesStackByModeAndThenByArrival) {
    ProbeFrame later(journal, "later");
    Did(manager.ShowDialog(modal, When::Now));
    Add(screen);
    Add(overlay, FrameMode::AboveScreens);
    Add(later);
    // The screen is already in the manager, so adding it again neither reports nor moves it, even
    // with another mode.
    EXPECT_EQ(Add(screen, FrameMode::Modal), "");
    EXPECT_THAT(manager.GetFrames(), ElementsAre(&screen, &later, &overlay, &modal));
}

TEST_F(FrameManagerTest, TheMouseGoesDownTheStackAsFarAsAModalFrame) {
    Add(screen);
    Add(overlay, FrameMode::AboveScreens);
    EXPECT_EQ(Press(30, 30), "overlay.focus overlay.down");
    // A double click arrives as an ordinary press and moves the focus first.
    EXPECT_EQ(Did(manager.OnMouseDoubleClick({70, 70}, kLeft)), "overlay.blur screen.focus screen.down");
    // A touch outside all frames takes the focus from the screen.
    EXPECT_EQ(Did(manager.OnTouchDown({{500, 500}})), "screen.blur");
    EXPECT_EQ(Move(70, 70), "screen.hover");
    EXPECT_EQ(Move(30, 30), "screen.unhover overlay.hover");

    EXPECT_EQ(Did(manager.ShowDialog(modal, When::Now)), "modal.added modal.focus");
    // The point is outside the modal frame, but the search ends there and the overlay below gets
    // nothing. The next move also takes away the overlay's hover, while the focus stays with the
    // modal frame.
    EXPECT_EQ(Press(30, 30), "");
    EXPECT_EQ(Move(30, 30), "overlay.unhover");
    EXPECT_EQ(manager.GetFocusFrame(), &modal);
}

TEST_F(FrameManagerTest, QueuedChangesActOnceAfterTheWidgetsWithAdditionsFirst) {
    Add(screen);
    // Each request is queued twice and must act once. In the update the present widgets run first,
    // then the additions in their order, and then the removal, so the new frames are not updated
    // until the next round.
    for (int twice = 0; twice < 2; ++twice) {
        Did(manager.RemoveFrame(screen, Disposal::Keep, When::Deferred));
        Did(manager.AddFrame(overlay, FrameMode::Screen, Focus::Leave, When::Deferred));
        EXPECT_EQ(Did(manager.ShowDialog(modal, When::Deferred)), "");
    }
    EXPECT_EQ(Update(), "screen.update overlay.added modal.added modal.focus screen.removed");
    EXPECT_EQ(Update(), "overlay.update modal.update");
}

TEST_F(FrameManagerTest, AQueuedChangeThatFailsIsNotTriedAgain) {
    Move(5, 5);
    // The overlay was never added, so its removal is bound to fail.
    Did(manager.RemoveFrame(overlay, Disposal::Keep, When::Deferred));
    Add(screen);
    EXPECT_EQ(manager.Update(0), kFailure);
    // The failure does not stop the rest of the update. The screen came under the resting pointer
    // without a mouse event, and the resent move gives it its hover.
    EXPECT_EQ(journal.Take(), "screen.update screen.hover") << "the last move is resent";
    EXPECT_EQ(Update(), "screen.update");
}

TEST_F(FrameManagerTest, OnlyOwnedFramesAreDeletedAndOnlyOnRequest) {
    const base::WatchPtr<Frame> owned = Give("owned", When::Now);
    // Keep takes the frame out without deleting it, so the same object can be added again.
    Did(manager.RemoveFrame(*owned, Disposal::Keep, When::Now));
    ASSERT_TRUE(owned);
    Add(*owned);
    Add(screen);
    Did(manager.RemoveFrame(*owned, Disposal::Keep, When::Deferred));
    // Of two queued removals of one frame, the request to delete wins over the one to keep.
    Did(manager.RemoveFrame(*owned, Disposal::Delete, When::Deferred));
    // The screen is a member of the fixture and only lent, so it is removed but must not be
    // deleted in spite of the request.
    Did(manager.RemoveFrame(screen, Disposal::Delete, When::Deferred));
    EXPECT_EQ(Update(), "owned.update screen.update owned.removed screen.removed");
    EXPECT_FALSE(owned);

    const base::WatchPtr<Frame> shown = Give("shown", When::Now);
    const base::WatchPtr<Frame> queued = Give("queued", When::Deferred);
    Did(manager.ShowDialog(modal, When::Deferred));
    // Clears the queues as well: the queued frame was never added, so it is deleted without a
    // "removed" entry, and the modal dialog does not appear later.
    EXPECT_EQ(Did(manager.RemoveAllFrames(Disposal::Delete)), "shown.removed");
    EXPECT_FALSE(shown || queued);
    EXPECT_EQ(Update(), "");
}

TEST_F(FrameManagerTest, AFrameThatGoesWhileQueuedLeavesTheQueues) {
    auto dying = std::make_unique<ProbeFrame>(journal, "dying");
    Did(manager.ShowDialog(*dying, When::Deferred));
    Did(manager.RemoveFrame(*dying, Disposal::Keep, When::Deferred));
    // The frame stands in the queue of additions and in that of removals; its destructor must
    // clear both.
    dying.reset();
    Did(manager.ShowDialog(modal, When::Deferred));
    Did(manager.RemoveFrame(modal, Disposal::Keep, When::Deferred));
    // An immediate removal cancels what is queued for the frame, so the update finds nothing to
    // do.
    Did(manager.RemoveFrame(modal, Disposal::Keep, When::Now));
    EXPECT_EQ(Update(), "");
}

// The removal reports no blur or unhover, and the drag afterwards reaches nobody. The second round
// would lack its hover or focus entry if the manager still took the frame for the holder.
TEST_F(FrameManagerTest, ARemovedFrameLosesHoverFocusAndCaptureSilentlyAndCanHaveThemAgain) {
    screen.SetCapturesMouse(true);
    for (int round = 0; round < 2; ++round) {
        Add(screen);
        EXPECT_EQ(Move(5, 5), "screen.hover");
        EXPECT_EQ(Press(5, 5), "screen.focus screen.down");
        EXPECT_EQ(Did(manager.RemoveFrame(screen, Disposal::Keep, When::Now)), "screen.removed");
        EXPECT_EQ(Drag(6, 6), "");
    }
}

TEST_F(FrameManagerTest, AFrameMayRemoveItselfWhenItLosesFocus) {
    Add(screen);
    Add(overlay, FrameMode::AboveScreens, Focus::Take);
    // The frame leaves while the manager is in the middle of moving the focus. The press must
    // still reach the screen.
    journal.On("overlay.blur", [&] { EXPECT_EQ(manager.RemoveFrame(overlay, Disposal::Keep, When::Now), kOk); });
    EXPECT_EQ(Press(70, 70), "overlay.blur overlay.removed screen.focus screen.down");
}

TEST_F(FrameManagerTest, FramesMayOutliveTheirManager) {
    auto shortLived = std::make_unique<FrameManager>();
    Did(shortLived->ShowDialog(screen, When::Now));
    Did(shortLived->ShowDialog(modal, When::Deferred));
    // A frame can be in only one manager at a time. The first manager's end frees both the frame
    // it showed and the one it had queued.
    EXPECT_EQ(manager.ShowDialog(screen, When::Now), kFailure);
    shortLived.reset();
    EXPECT_EQ(Add(screen), "screen.added");
    EXPECT_EQ(Add(modal), "modal.added");
}

TEST_F(FrameManagerTest, TheCursorFollowsTheMouseAndIsUpdatedLast) {
    // Is its own listener, so one object serves as both the widget and the handler of its events.
    struct Cursor : CursorWidget, WidgetListener {
        explicit Cursor(Journal& events) : journal(events) { SetListener(this); }
        LFResultEnum Update(float /*dt*/) override { return journal.Note("cursor", "update"); }
        Journal& journal;
    };
    manager.SetCursorWidget(std::make_unique<Cursor>(journal));
    const layer::Layer& picture = manager.GetCursorWidget()->CreateLayer();
    Add(screen);
    // Releasing a button also moves the cursor's picture, without a separate move event.
    Release(7, 9);
    EXPECT_EQ(picture.GetPosition(), (math::Vector3{7, 9, 0}));
    EXPECT_EQ(Update(), "screen.update cursor.update");
}

} // namespace
} // namespace widget
