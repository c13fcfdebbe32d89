/*
 * Supplies the default reactions of a widget's listener: captured moves, drags and releases are
 * acted on, and the other handlers just return Ok so that a subclass overrides what it needs. A
 * captured move or drag hit-tests the widget's root layer at the manager's pointer position, which
 * lets the hit listeners there refresh hover. A release ends the capture and asks for a mouse move
 * to be sent again.
 */
#include "Core/Widget/WidgetListener.h"

#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"

namespace widget {
namespace {

// Guards HitTestAtPointer, which dereferences the manager and the root layer without a check. A
// handler may have removed or deleted the widget since the press, so each link is tested anew.
bool TracksHover(const MouseCapture& capture) {
    const Widget* widget = capture.widget.Get();
    return widget != nullptr && widget->TracksHoverWhileCaptured() && widget->GetManager() != nullptr &&
           widget->GetLayer() != nullptr;
}

// The handler's point is in whatever space the capture asked for, so the pointer is taken from the manager.
LFResultEnum HitTestAtPointer(Widget& widget, const layer::MouseEvent& event, bool& taken) {
    const math::Vector2 pointer = widget.GetManager()->GetMousePosition();
    layer::Layer& root = *widget.GetLayer();
    // The hit test expects a point in the space of the root's parent, so the conversion goes
    // through the parent and not the root itself.
    return root.HitTest(layer::Layer::GameToLocal(root.GetParent(), {pointer.x, pointer.y, 0.0f}), event, taken);
}

} // namespace

LFResultEnum WidgetListener::OnCaptureMouseUp(const MouseCapture& capture, const math::Vector3& /*point*/,
                                              input::MouseButton /*button*/) {
    // A widget that has died or left its manager leads to no manager, and the release then counts
    // as handled.
    FrameManager* manager = capture.widget ? capture.widget->GetManager() : nullptr;
    return manager != nullptr ? manager->EndCapture(Resend::MouseMove) : LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnCaptureMouseMove(const MouseCapture& capture, const math::Vector3& /*point*/) {
    bool taken = false;
    // A move ignores `taken`; only the drag handler clears hover on a miss.
    return TracksHover(capture) ? HitTestAtPointer(*capture.widget, layer::OnMouseMove{}, taken) : LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnCaptureMouseDrag(const MouseCapture& capture, const math::Vector3& /*point*/) {
    if (!TracksHover(capture)) {
        return LFResultEnum::Ok;
    }
    // Watched before the hit test, whose handlers may delete the frame or the widget;
    // `capture.widget` is not read again after it.
    const base::WatchPtr<Frame> frame(capture.widget->GetFrame());
    bool taken = false;
    LF_TRY(HitTestAtPointer(*capture.widget, layer::OnMouseDrag{}, taken));
    // When the pointer is dragged off the widget, nothing takes the hit, `taken` stays false and
    // the frame's hover widget becomes null.
    return !taken && frame ? frame->SetHoverWidget(nullptr) : LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnCaptureMouseDown(const MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                                input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnCaptureDoubleClick(const MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                                  input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnCaptureWheel(const MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                            int /*delta*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::Update(float /*dt*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::PreDraw(render::Graphics& /*graphics*/, layer::Layer& /*layer*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::PostDraw(render::Graphics& /*graphics*/, layer::Layer& /*layer*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnAttachedToFrame() {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnDetachedFromFrame() {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnAddedToManager() {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnRemovedFromManager() {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnHoverChanged(bool /*hover*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnDescendantHoverChanged(bool /*hover*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnDisabledChanged(bool /*disabled*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnKeyDown(input::KeyCode /*key*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnKeyUp(input::KeyCode /*key*/) {
    return LFResultEnum::Ok;
}

LFResultEnum WidgetListener::OnChar(char16_t /*character*/) {
    return LFResultEnum::Ok;
}

} // namespace widget
