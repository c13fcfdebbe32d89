#pragma once

#include "Core/Layer/HitTestListener.h"

namespace widget {

class Frame;
class Widget;

/// Swallows the mouse on behalf of a frame: a press only focuses the frame, a move only takes its hover away.
class TrapHitTestListener : public layer::HitTestListener {
public:
    /// `owner` is the frame, or a widget that will be in it by the time events come.
    explicit TrapHitTestListener(Widget* owner);

    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseDoubleClick(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseMove(const math::Vector3& point) override;
    LFResultEnum OnMouseDrag(const math::Vector3& point) override;

private:
    Frame* GetFrame() const;

    base::WatchPtr<Widget> mOwner;
};

} // namespace widget
