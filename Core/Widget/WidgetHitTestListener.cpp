/*
 * Turns hits on a layer into focus, hover and capture changes for one watched widget, then hands
 * the event to an overridable handler that does nothing by default. Presses and double clicks
 * claim focus, moves and drags claim hover, while releases and wheel turns only check that the
 * widget is enabled. The claim comes first because it may run handlers that disable or delete the
 * widget, or delete this listener; whether to react is decided afterwards.
 */
#include "Core/Widget/WidgetHitTestListener.h"

#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"

namespace widget {

WidgetHitTestListener::WidgetHitTestListener(Widget* widget) : mHitWidget(widget) {}

void WidgetHitTestListener::SetWidget(Widget* widget) {
    mHitWidget = widget;
}

bool WidgetHitTestListener::IsWidgetEnabled() const {
    return mHitWidget && !mHitWidget->IsDisabled();
}

LFResultEnum WidgetHitTestListener::ClaimForWidget(Claim claim, bool& reacts) {
    // Watches this object across the claim, since a handler run by it may delete the listener;
    // `self` must be tested before any member is read again.
    const base::WatchPtr<HitTestListener> self(this);
    if (Frame* frame = mHitWidget ? mHitWidget->GetFrame() : nullptr) {
        // Made for a disabled widget too, so pressing one still brings focus to its frame. A
        // widget without a frame skips the claim but can still react.
        LF_TRY(claim == Claim::Focus ? frame->TakeFocus() : frame->SetHoverWidget(GetWidget()));
    }
    reacts = self && IsWidgetEnabled();
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnMouseDown(const math::Vector3& point, input::MouseButton button) {
    bool reacts = false;
    LF_TRY(ClaimForWidget(Claim::Focus, reacts));
    if (!reacts) {
        return LFResultEnum::Ok;
    }
    // The capture is in place before the handler runs, so OnWidgetMouseDown may already end it. A
    // widget outside a manager gets the press without a capture.
    if (FrameManager* manager = mHitWidget->GetManager(); manager != nullptr && mHitWidget->CapturesMouse()) {
        MouseCapture capture;
        LF_TRY(MakeCaptureInfo(capture, point));
        LF_TRY(manager->BeginCapture(capture));
    }
    return OnWidgetMouseDown(point, button);
}

LFResultEnum WidgetHitTestListener::OnMouseUp(const math::Vector3& point, input::MouseButton button) {
    return IsWidgetEnabled() ? OnWidgetMouseUp(point, button) : LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnMouseDoubleClick(const math::Vector3& point, input::MouseButton button) {
    bool reacts = false;
    LF_TRY(ClaimForWidget(Claim::Focus, reacts));
    return reacts ? OnWidgetDoubleClick(point, button) : LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnMouseMove(const math::Vector3& point) {
    bool reacts = false;
    LF_TRY(ClaimForWidget(Claim::Hover, reacts));
    return reacts ? OnWidgetMouseMove(point) : LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnMouseDrag(const math::Vector3& point) {
    bool reacts = false;
    LF_TRY(ClaimForWidget(Claim::Hover, reacts));
    return reacts ? OnWidgetMouseDrag(point) : LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnMouseWheel(const math::Vector3& point, int delta) {
    return IsWidgetEnabled() ? OnWidgetWheel(point, delta) : LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::MakeCaptureInfo(MouseCapture& capture, const math::Vector3& point) {
    capture.widget = mHitWidget;
    capture.layer = GetHit().notifiedLayer;
    capture.pressPoint = point;
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetDoubleClick(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetMouseMove(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetMouseDrag(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetHitTestListener::OnWidgetWheel(const math::Vector3& /*point*/, int /*delta*/) {
    return LFResultEnum::Ok;
}

} // namespace widget
