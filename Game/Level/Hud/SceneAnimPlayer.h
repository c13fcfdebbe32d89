#pragma once

#include "Core/Animation/AnimData.h"
#include "Core/Animation/LayerAnim.h"
#include "Core/Base/Delegate.h"

/// Moves a layer as the first object of a scene, once. The scene and the layer are borrowed while it plays.
class SceneAnimPlayer {
public:
    using EndCall = base::SharedPtr<base::Delegate0<void>>;
    enum class Direction { Forward, Backward };

    /// Takes the place of whatever plays, whose end call is dropped, and poses the layer at once.
    LFResultEnum Play(EndCall done, const animation::AnimData& scene, layer::Layer& layer, Direction direction);
    void Stop() { mAnim.reset(); }
    /// The end call may play again or delete the layer.
    LFResultEnum Update(float seconds);

private:
    EndCall mDone;
    std::optional<animation::LayerAnim> mAnim;
    float mTime = 0.0f;
    float mTarget = 0.0f;
};
