#include "Core/Layer/HitTestListener.h"

#include <utility>

namespace layer {
namespace {

struct HandlerCall {
    LFResultEnum operator()(const OnMouseDown& event) const {
        return bubbled ? listener.OnBubbledMouseDown(point, event.button) : listener.OnMouseDown(point, event.button);
    }

    LFResultEnum operator()(const OnMouseUp& event) const {
        return bubbled ? listener.OnBubbledMouseUp(point, event.button) : listener.OnMouseUp(point, event.button);
    }

    LFResultEnum operator()(const OnMouseMove& /*event*/) const {
        return bubbled ? listener.OnBubbledMouseMove(point) : listener.OnMouseMove(point);
    }

    LFResultEnum operator()(const OnMouseDrag& /*event*/) const {
        return bubbled ? listener.OnBubbledMouseDrag(point) : listener.OnMouseDrag(point);
    }

    LFResultEnum operator()(const OnMouseWheel& event) const {
        return bubbled ? listener.OnBubbledMouseWheel(point, event.delta) : listener.OnMouseWheel(point, event.delta);
    }

    HitTestListener& listener;
    const math::Vector3& point;
    bool bubbled;
};

} // namespace

// The handler may delete this listener, or start another hit test that reaches it again.
LFResultEnum HitTestListener::Dispatch(HitTestParam& param, const MouseEvent& event) {
    const base::WatchPtr<HitTestListener> self(this);
    const HitTestParam outerHit = std::exchange(mHit, param);
    const LFResultEnum result = std::visit(HandlerCall{*this, param.point, param.bubbled}, event);
    if (self) {
        if (Succeeded(result)) {
            param.result = mHit.result;
        }
        mHit = outerHit;
    }
    return result;
}

LFResultEnum HitTestListener::OnMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnMouseDoubleClick(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnMouseMove(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnMouseDrag(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnMouseWheel(const math::Vector3& /*point*/, int /*delta*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseDoubleClick(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseMove(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseDrag(const math::Vector3& /*point*/) {
    return LFResultEnum::Ok;
}

LFResultEnum HitTestListener::OnBubbledMouseWheel(const math::Vector3& /*point*/, int /*delta*/) {
    return LFResultEnum::Ok;
}

} // namespace layer
