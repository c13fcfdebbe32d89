/*
 * Turns mouse, touch and key input into calls on frames or on the listener of the captured widget.
 * Mouse input passes through RouteMouse, which stores the point, moves the cursor layer and then
 * chooses between the capture and a hit test from the top frame down. Touches become mouse calls
 * first. Keys take neither way: they go to the focus frame and are dropped when there is none.
 * ResendMouseMove replays the stored point, so that hover can be worked out again after a change.
 */
#include "Core/Widget/FrameManager.h"

namespace widget {
namespace {

using input::MouseButton;
using math::Vector2;
using math::Vector3;

Vector3 ToCaptureSpace(const MouseCapture& capture, Vector2 point) {
    // The captured layer must be alive; RouteMouse drops a capture whose layer has died before it
    // gets here.
    const layer::Layer* space = capture.relativeToParent ? capture.layer->GetParent() : capture.layer.Get();
    return layer::Layer::GameToLocal(space, {point.x, point.y, 0.0f});
}

} // namespace

LFResultEnum FrameManager::BeginCapture(const MouseCapture& capture) {
    if (!capture.widget || !capture.layer || capture.widget->GetManager() != this) {
        return LFResultEnum::Failure;
    }
    // The flag sits on the widget, so it has to move along with the record. When the same widget
    // captures again, it is cleared and then set.
    if (mCapture.widget) {
        mCapture.widget->mCaptured = false;
    }
    mCapture = capture;
    mCapture.widget->mCaptured = true;
    return LFResultEnum::Ok;
}

LFResultEnum FrameManager::EndCapture(Resend resend) {
    if (mCapture.widget) {
        // A widget contains itself, so this ends the capture whichever widget holds it.
        DropCaptureWithin(*mCapture.widget);
    }
    return resend == Resend::MouseMove ? ResendMouseMove() : LFResultEnum::Ok;
}

void FrameManager::DropCaptureWithin(const Widget& leaving) {
    // Contains is false for null, so without a capture nothing happens.
    if (leaving.Contains(mCapture.widget.Get())) {
        mCapture.widget->mCaptured = false;
        mCapture = {};
    }
}

/// `arguments` follow the record and the point in the call of `captureHandler`.
template <class Handler, class... Arguments>
LFResultEnum FrameManager::RouteMouse(Vector2 point, const layer::MouseEvent& event, Handler captureHandler,
                                      Arguments... arguments) {
    mMousePosition = point;
    if (layer::Layer* cursor = GetCursorLayer()) {
        cursor->SetX(point.x);
        cursor->SetY(point.y);
    }
    // The layer can die while its widget lives on. The capture ends here, and this same event goes
    // on to the hit test.
    if (mCapture.widget && !mCapture.layer) {
        DropCaptureWithin(*mCapture.widget);
    }
    if (!mCapture.widget) {
        return HitTestFrames(point, event);
    }
    WidgetListener* listener = mCapture.widget->GetListener();
    // A captured widget without a listener still swallows the event; the frames do not see it.
    if (listener == nullptr) {
        return LFResultEnum::Ok;
    }
    // The handler may end or replace the capture while it runs, so it is given a copy and not the
    // member.
    const MouseCapture capture = mCapture;
    return (listener->*captureHandler)(capture, ToCaptureSpace(capture, point), arguments...);
}

LFResultEnum FrameManager::HitTestFrames(Vector2 point, const layer::MouseEvent& event) {
    for (Frame* frame : mFrames.Backward()) {
        // Read before the hit test, because a handler may delete the frame. A modal frame then
        // still shields those below it from this event.
        const bool modal = frame->mMode == FrameMode::Modal;
        bool taken = false;
        LF_TRY(frame->HitTest(point, event, taken));
        if (taken) {
            return LFResultEnum::Ok;
        }
        if (modal) {
            break;
        }
    }
    // Reached when a modal frame was missed as well as when the whole stack was.
    return OnEventMissed(event);
}

LFResultEnum FrameManager::OnEventMissed(const layer::MouseEvent& event) {
    if (std::holds_alternative<layer::OnMouseMove>(event) || std::holds_alternative<layer::OnMouseDrag>(event)) {
        return SetHoverFrame(nullptr);
    }
    const bool pressed = std::holds_alternative<layer::OnMouseDown>(event);
    // A press beside everything takes the focus from a screen, but a modal frame keeps it.
    if (pressed && mFocusFrame != nullptr && mFocusFrame->mMode != FrameMode::Modal) {
        return SetFocusFrame(nullptr);
    }
    return LFResultEnum::Ok;
}

LFResultEnum FrameManager::OnMouseDown(Vector2 point, MouseButton button) {
    return RouteMouse(point, layer::OnMouseDown{button}, &WidgetListener::OnCaptureMouseDown, button);
}

LFResultEnum FrameManager::OnMouseUp(Vector2 point, MouseButton button) {
    return RouteMouse(point, layer::OnMouseUp{button}, &WidgetListener::OnCaptureMouseUp, button);
}

LFResultEnum FrameManager::OnMouseDoubleClick(Vector2 point, MouseButton button) {
    return RouteMouse(point, layer::OnMouseDown{button}, &WidgetListener::OnCaptureDoubleClick, button);
}

LFResultEnum FrameManager::OnMouseMove(Vector2 point) {
    return RouteMouse(point, layer::OnMouseMove{}, &WidgetListener::OnCaptureMouseMove);
}

LFResultEnum FrameManager::OnMouseDrag(Vector2 point) {
    return RouteMouse(point, layer::OnMouseDrag{}, &WidgetListener::OnCaptureMouseDrag);
}

LFResultEnum FrameManager::OnMouseWheel(Vector2 point, int delta) {
    // The hit test gets the delta in 16 bits and a captured listener the whole int; the two agree
    // from -32768 to 32767.
    const layer::OnMouseWheel event{static_cast<std::int16_t>(delta)};
    return RouteMouse(point, event, &WidgetListener::OnCaptureWheel, delta);
}

LFResultEnum FrameManager::ResendMouseMove() {
    return OnMouseMove(mMousePosition);
}

LFResultEnum FrameManager::OnKeyDown(input::KeyCode key) {
    return mFocusFrame != nullptr ? mFocusFrame->SendKeyDown(key) : LFResultEnum::Ok;
}

LFResultEnum FrameManager::OnKeyUp(input::KeyCode key) {
    return mFocusFrame != nullptr ? mFocusFrame->SendKeyUp(key) : LFResultEnum::Ok;
}

LFResultEnum FrameManager::OnChar(char16_t character) {
    return mFocusFrame != nullptr ? mFocusFrame->SendChar(character) : LFResultEnum::Ok;
}

LFResultEnum FrameManager::OnTouchDown(const input::TouchEvent& touch) {
    return OnMouseDown(touch.position, MouseButton::Left);
}

LFResultEnum FrameManager::OnTouchMove(const input::TouchEvent& touch) {
    // A finger that moves is also pressing, so its move is a drag and not a plain mouse move.
    return OnMouseDrag(touch.position);
}

LFResultEnum FrameManager::OnTouchUp(const input::TouchEvent& touch) {
    return OnMouseUp(touch.position, MouseButton::Left);
}

} // namespace widget
