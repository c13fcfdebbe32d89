#pragma once

#include "Core/Animation/AnimController.h"
#include "Core/Animation/AnimObject.h"

namespace layer {
class Layer;
}

namespace animation {

/// Poses a layer as a scene object; borrows both.
class LayerAnim final : public Anim {
public:
    LayerAnim(layer::Layer& target, const AnimObject& object) : mTarget(target), mObject(object) {}

    LFResultEnum Apply(float seconds) override;

private:
    layer::Layer& mTarget;
    const AnimObject& mObject;
};

} // namespace animation
