#pragma once

// The stack of frames: it updates and draws them bottom first, routes the mouse from the top down, and keeps the focus
// frame, the hover frame, the mouse capture and the cursor.
//
// Ownership. The manager owns a frame that it is given as a `std::unique_ptr`, until that is removed with
// Disposal::Delete or the manager dies. It borrows a frame that it is given by reference and never deletes that one.
// Frames may be added, removed and deleted at any time, also by a handler that the manager is calling.

#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/Task.h"
#include "Core/Input/InputListener.h"
#include "Core/Widget/CursorWidget.h"
#include "Core/Widget/Frame.h"

#include <memory>
#include <vector>

namespace widget {

/// Deferred changes are applied by the next update, after the widgets: additions first, then removals.
enum class When { Now, Deferred };

enum class Focus { Leave, Take };
enum class Resend { Nothing, MouseMove };

class FrameManager : public base::Task, public base::DeferredDeleteManager {
public:
    FrameManager();
    ~FrameManager() override;

    /// Puts the frame on top of the frames of its mode. One that is already here, or queued, keeps its place.
    LFResultEnum AddFrame(Frame& frame, FrameMode mode, Focus focus, When when);
    LFResultEnum AddFrame(std::unique_ptr<Frame> frame, FrameMode mode, Focus focus, When when);

    /// Adds the frame as a modal one with the focus.
    LFResultEnum ShowDialog(Frame& frame, When when);
    LFResultEnum ShowDialog(std::unique_ptr<Frame> frame, When when);

    /// The frame loses hover, focus and capture without notices; a queued addition is called off. For a frame that is
    /// not here the last mouse move is resent and the removal fails.
    LFResultEnum RemoveFrame(Frame& frame, Disposal disposal, When when);

    /// Queued frames go too. With `clear`, each frame's widgets are cleared first (WidgetContainer::Clear).
    LFResultEnum RemoveAllFrames(Disposal disposal, bool clear = false);

    /// Bottom first.
    const std::vector<Frame*>& GetFrames() const { return mFrames.Items(); }

    /// These two take null or a frame that is here.
    LFResultEnum SetFocusFrame(Frame* frame);
    LFResultEnum SetHoverFrame(Frame* frame);
    Frame* GetFocusFrame() const { return mFocusFrame; }
    Frame* GetHoverFrame() const { return mHoverFrame; }

    /// Fails unless the record's widget is in one of the frames. The capture ends by itself when the widget leaves or
    /// the captured layer dies.
    LFResultEnum BeginCapture(const MouseCapture& capture);
    LFResultEnum EndCapture(Resend resend);
    const MouseCapture& GetCapture() const { return mCapture; }

    /// The cursor's root layer follows the mouse and is drawn last.
    void SetCursorWidget(base::MaybeOwned<CursorWidget> cursor);
    CursorWidget* GetCursorWidget() const { return mCursor.Get(); }

    /// Points are in game coordinates.
    LFResultEnum OnMouseDown(math::Vector2 point, input::MouseButton button);
    LFResultEnum OnMouseUp(math::Vector2 point, input::MouseButton button);
    LFResultEnum OnMouseDoubleClick(math::Vector2 point, input::MouseButton button);
    LFResultEnum OnMouseMove(math::Vector2 point);
    LFResultEnum OnMouseDrag(math::Vector2 point);
    LFResultEnum OnMouseWheel(math::Vector2 point, int delta);
    LFResultEnum ResendMouseMove();
    math::Vector2 GetMousePosition() const { return mMousePosition; }

    LFResultEnum OnKeyDown(input::KeyCode key);
    LFResultEnum OnKeyUp(input::KeyCode key);
    LFResultEnum OnChar(char16_t character);

    /// A touch acts as the left mouse button.
    LFResultEnum OnTouchDown(const input::TouchEvent& touch);
    LFResultEnum OnTouchMove(const input::TouchEvent& touch);
    LFResultEnum OnTouchUp(const input::TouchEvent& touch);

    LFResultEnum Draw(render::Graphics& graphics);

protected:
    LFResultEnum OnUpdate(float dt) override;

private:
    friend class Frame;

    struct Addition {
        base::WatchPtr<Frame> frame;
        FrameMode mode;
        Focus focus;
    };

    struct Removal {
        base::WatchPtr<Frame> frame;
        Disposal disposal;
    };

    LFResultEnum AddNow(Frame& frame, FrameMode mode, Focus focus);
    LFResultEnum RemoveNow(Frame& frame, Disposal disposal);
    void QueueRemoval(Frame& frame, Disposal disposal);
    bool CancelAddition(Frame& frame);
    LFResultEnum ApplyQueues();
    bool Owns(const Frame* frame) const;
    void DeleteOwned(const Frame& frame);

    /// Takes a frame out of the stack without calling anyone.
    void Forget(Frame& frame);
    void DropCaptureWithin(const Widget& leaving);

    template <class Handler, class... Arguments>
    LFResultEnum RouteMouse(math::Vector2 point, const layer::MouseEvent& event, Handler captureHandler,
                            Arguments... arguments);
    LFResultEnum HitTestFrames(math::Vector2 point, const layer::MouseEvent& event);
    LFResultEnum OnEventMissed(const layer::MouseEvent& event);
    layer::Layer* GetCursorLayer() const;

    base::WalkList<Frame> mFrames;
    std::vector<std::unique_ptr<Frame>> mOwnedFrames;
    std::vector<Addition> mAdditions;
    std::vector<Removal> mRemovals;
    Frame* mFocusFrame = nullptr;
    Frame* mHoverFrame = nullptr;
    MouseCapture mCapture;
    math::Vector2 mMousePosition;
    base::WatchPtr<CursorWidget> mCursor;
    std::unique_ptr<CursorWidget> mOwnedCursor;
};

} // namespace widget
