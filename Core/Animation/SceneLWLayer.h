#pragma once

// Plays a scene as a subtree of layers, one per object, which it owns. It draws them by their depth, not by the tree,
// and draws nothing else. It never loops or stops by itself: past its last key each envelope does as it says.

#include "Core/Animation/AnimController.h"
#include "Core/Animation/AnimData.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/LayerAccess.h"

namespace layer {

class SceneLWLayer : public Layer, private LayerAccess {
public:
    /// Replaces the objects by those of a loaded scene, posed at time 0.
    LFResultEnum SetAnimData(animation::SceneHandle scene);
    const animation::SceneHandle& GetAnimData() const { return mScene; }
    Layer& GetObjectLayer(std::size_t index) const { return *mObjectLayers[index]; }

    void SetPlaying(bool playing) { mPlaying = playing; }
    bool IsPlaying() const { return mPlaying; }
    LFResultEnum SetTime(float seconds);
    float GetTime() const { return mTime.Get(); }
    /// Does nothing unless the scene is playing.
    LFResultEnum Update(float seconds);

    LFResultEnum Draw(render::Graphics& graphics) override;

private:
    animation::SceneHandle mScene;
    std::vector<std::unique_ptr<Layer>> mObjectLayers;
    std::vector<Layer*> mDrawOrder;
    animation::TimeController mTime;
    animation::AnimController mAnimations{mTime};
    bool mPlaying = false;
};

} // namespace layer
