#include "Core/Layer/HitTestResult.h"

namespace layer {
namespace {

/// The left and top edges belong to a box, the right and bottom ones do not.
bool ContainsXY(const math::AABB& box, const math::Vector3& point) {
    return box.min.x <= point.x && point.x < box.max.x && box.min.y <= point.y && point.y < box.max.y;
}

/// The first record from this one upwards whose layer has a listener, or null.
const HitTestWalk* NearestListening(const HitTestWalk* walk) {
    while (walk != nullptr && !(walk->layer && walk->layer->GetHitTestListener() != nullptr)) {
        walk = walk->parent;
    }
    return walk;
}

} // namespace

LFResultEnum HitTestResult::Walk(Layer& layer, const HitTestWalk& parent) {
    const math::AABB& box = layer.GetOuterBox();
    if (!layer.IsVisible() || !layer.IsHitTestEnabled() || !ContainsXY(box, parent.point) ||
        parent.point.z < box.min.z) {
        return LFResultEnum::Ok;
    }
    HitTestWalk walk{{}, &layer, &parent};
    if (layer.IsRotationXYZero()) {
        walk.point = layer.ParentToLocal(parent.point);
        LF_TRY(WalkChildren(walk));
    }
    return mCode == HitResult::GoOn && walk.layer ? TestOwnContent(walk) : LFResultEnum::Ok;
}

LFResultEnum HitTestResult::WalkChildren(const HitTestWalk& walk) {
    for (Layer* child : walk.layer->mChildLayers.Backward()) {
        LF_TRY(Walk(*child, walk));
        if (mCode != HitResult::GoOn) {
            break;
        }
    }
    if (mCode == HitResult::StopHere && mStopAt == &walk) {
        mCode = HitResult::GoOn;
    }
    return LFResultEnum::Ok;
}

LFResultEnum HitTestResult::TestOwnContent(const HitTestWalk& walk) {
    const Layer& layer = *walk.layer;
    const math::AABB& box = layer.GetLocalBox();
    const HitTestWalk* listening = NearestListening(&walk);
    if (listening == nullptr || !layer.HasOwnBounds() || !ContainsXY(box, walk.point) || walk.point.z > box.min.z ||
        !layer.HitTestPoint(walk.point)) {
        return LFResultEnum::Ok;
    }
    mCode = HitResult::Taken;
    mHitLayer = walk.layer;
    mHitPoint = walk.point;
    LF_TRY(Notify(*listening, false));
    return Bubble(*listening);
}

LFResultEnum HitTestResult::Bubble(const HitTestWalk& notified) {
    const std::uint32_t bit = std::visit([](const auto& event) { return event.kMaskBit; }, mEvent);
    for (const HitTestWalk* walk = NearestListening(notified.parent); walk != nullptr;
         walk = NearestListening(walk->parent)) {
        if ((walk->layer->GetHitTestListener()->GetEventMask() & bit) != 0) {
            LF_TRY(Notify(*walk, true));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum HitTestResult::Notify(const HitTestWalk& walk, bool bubbled) {
    HitTestParam param{mHitLayer, mHitPoint, walk.layer, walk.point, mCode, bubbled, bubbled && IsTaken()};
    LF_TRY(walk.layer->GetHitTestListener()->Dispatch(param, mEvent));
    mCode = param.result;
    if (mCode == HitResult::StopHere) {
        mStopAt = &walk;
    }
    return LFResultEnum::Ok;
}

} // namespace layer
