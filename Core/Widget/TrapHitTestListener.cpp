/*
 * Answers mouse events on behalf of the frame that its owner is in. The frame is looked up anew
 * for each event, so the owner may join one later, and the event does nothing if the owner has
 * died or has no frame.
 */
#include "Core/Widget/TrapHitTestListener.h"

#include "Core/Widget/Frame.h"

namespace widget {

TrapHitTestListener::TrapHitTestListener(Widget* owner) : mOwner(owner) {}

Frame* TrapHitTestListener::GetFrame() const {
    return mOwner ? mOwner->GetFrame() : nullptr;
}

LFResultEnum TrapHitTestListener::OnMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    Frame* frame = GetFrame();
    return frame != nullptr ? frame->TakeFocus() : LFResultEnum::Ok;
}

LFResultEnum TrapHitTestListener::OnMouseDoubleClick(const math::Vector3& point, input::MouseButton button) {
    // The qualified name bypasses virtual dispatch: overriding OnMouseDown in a derived class does
    // not change the double click.
    return TrapHitTestListener::OnMouseDown(point, button);
}

LFResultEnum TrapHitTestListener::OnMouseMove(const math::Vector3& /*point*/) {
    Frame* frame = GetFrame();
    return frame != nullptr ? frame->SetHoverWidget(nullptr) : LFResultEnum::Ok;
}

LFResultEnum TrapHitTestListener::OnMouseDrag(const math::Vector3& point) {
    return TrapHitTestListener::OnMouseMove(point);
}

} // namespace widget
