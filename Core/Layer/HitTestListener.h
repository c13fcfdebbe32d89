#pragma once

#include "Core/Base/Math/Vector3.h"
#include "Core/Base/Result.h"
#include "Core/Base/WatchPtr.h"
#include "Core/Layer/MouseEvent.h"

namespace layer {

class Layer;

/// How a hit test goes on after a listener has been notified.
enum class HitResult {
    Taken,    ///< The event is consumed.
    GoOn,     ///< The layers behind the hit one get their turn.
    StopHere, ///< The remaining children of the listener's layer are skipped.
};

/// What one listener is told about a hit.
struct HitTestParam {
    base::WatchPtr<Layer> hitLayer;
    math::Vector3 hitPoint; ///< In the hit layer's space.
    base::WatchPtr<Layer> notifiedLayer;
    math::Vector3 point; ///< In the notified layer's space.
    HitResult result = HitResult::Taken;
    bool bubbled = false;
    bool taken = false; ///< An earlier listener has taken the event.
};

/// Gets the mouse events that hit a layer, with the point in that layer's space. An event is taken unless the handler
/// says otherwise through SetHitResult. It then bubbles to each listening ancestor whose mask has its bit, nearest
/// first. A listener may die before its layers.
class HitTestListener : public base::Watchable {
public:
    virtual ~HitTestListener() = default;

    virtual LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnMouseUp(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnMouseDoubleClick(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnMouseMove(const math::Vector3& point);
    virtual LFResultEnum OnMouseDrag(const math::Vector3& point);
    virtual LFResultEnum OnMouseWheel(const math::Vector3& point, int delta);

    virtual LFResultEnum OnBubbledMouseDown(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnBubbledMouseUp(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnBubbledMouseDoubleClick(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnBubbledMouseMove(const math::Vector3& point);
    virtual LFResultEnum OnBubbledMouseDrag(const math::Vector3& point);
    virtual LFResultEnum OnBubbledMouseWheel(const math::Vector3& point, int delta);

    /// The `kMaskBit`s of the events that bubble up to this listener; none at first.
    void SetEventMask(std::uint32_t mask) { mEventMask = mask; }
    std::uint32_t GetEventMask() const { return mEventMask; }

    /// Calls the handler of the event, and on success stores the result it left in `param`.
    LFResultEnum Dispatch(HitTestParam& param, const MouseEvent& event);

protected:
    /// The hit that the running handler was called for.
    const HitTestParam& GetHit() const { return mHit; }
    void SetHitResult(HitResult result) { mHit.result = result; }

private:
    HitTestParam mHit;
    std::uint32_t mEventMask = 0;
};

} // namespace layer
