#pragma once

#include "Core/Layer/Layer.h"

namespace layer {

/// One layer on the path of a hit test. The records live on the stack, each pointing to its parent's.
struct HitTestWalk {
    math::Vector3 point; ///< In the layer's space.
    base::WatchPtr<Layer> layer;
    const HitTestWalk* parent;
};

/// One hit test: its event, and what has come of it so far.
class HitTestResult {
public:
    explicit HitTestResult(const MouseEvent& event) : mEvent(event) {}

    /// Tests the layer's children from front to back and then the layer itself. The boxes must be up to date.
    LFResultEnum Walk(Layer& layer, const HitTestWalk& parent);

    bool IsTaken() const { return mCode == HitResult::Taken; }

private:
    LFResultEnum WalkChildren(const HitTestWalk& walk);
    LFResultEnum TestOwnContent(const HitTestWalk& walk);
    LFResultEnum Bubble(const HitTestWalk& notified);
    LFResultEnum Notify(const HitTestWalk& walk, bool bubbled);

    const MouseEvent& mEvent;
    HitResult mCode = HitResult::GoOn;
    base::WatchPtr<Layer> mHitLayer;
    math::Vector3 mHitPoint;
    const HitTestWalk* mStopAt = nullptr; ///< The record whose listener answered StopHere; only compared.
};

} // namespace layer
