/*
 * Builds a layer and an animation for each scene object, then poses and draws them. Setting the
 * time or updating applies the animations; Draw then works out world matrices and alphas and sorts
 * the visible layers by depth. Layers and animations refer to data in the scene, so the handle is
 * held as long as they exist.
 */
#include "Core/Animation/SceneLWLayer.h"

#include "Core/Animation/LayerAnim.h"
#include "Core/Animation/MeshLWLayer.h"

#include <algorithm>

namespace layer {
namespace {

std::unique_ptr<Layer> MakeObjectLayer(const animation::AnimObject& object) {
    std::unique_ptr<Layer> layer =
        object.mesh != nullptr ? std::make_unique<MeshLWLayer>(*object.mesh) : std::make_unique<Layer>();
    layer->SetTinted(object.color.has_value());
    layer->SetAdditive(object.additive);
    layer->SetInheritAlpha(object.inheritAlpha);
    layer->MarkOwned();
    return layer;
}

} // namespace

LFResultEnum SceneLWLayer::SetAnimData(animation::SceneHandle scene) {
    // Animations refer to the layers, and both refer to the old scene, so they go in this order
    // before its handle is replaced.
    mAnimations.Clear();
    mObjectLayers.clear();
    mScene = std::move(scene);

    const std::size_t count = mScene ? mScene->GetObjectCount() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        mObjectLayers.push_back(MakeObjectLayer(mScene->GetObject(i)));
        mAnimations.Add(std::make_unique<animation::LayerAnim>(*mObjectLayers[i], mScene->GetObject(i)));
    }
    // Needs a loop of its own, since a parent may come later in the list than its child.
    for (std::size_t i = 0; i < count; ++i) {
        const auto& parent = mScene->GetObject(i).parentIndex;
        (parent ? *mObjectLayers[*parent] : *this).AddChild(*mObjectLayers[i]);
    }
    // Room for every object, so Draw can insert without allocating.
    mDrawOrder.reserve(count);
    return SetTime(0.0f);
}

LFResultEnum SceneLWLayer::SetTime(float seconds) {
    mTime.Set(seconds);
    return mAnimations.Apply();
}

LFResultEnum SceneLWLayer::Update(float seconds) {
    if (!mPlaying) {
        return LFResultEnum::Ok;
    }
    mTime.Advance(seconds);
    return mAnimations.Apply();
}

LFResultEnum SceneLWLayer::Draw(render::Graphics& graphics) {
    // World alpha and depth are read below, so both chains must be brought up to date first.
    UpdateMatrixChain(Recursion::Subtree);
    UpdateAlphaChain(Recursion::Subtree);

    // Sorted by insertion, which keeps the order of equals and, unlike std::stable_sort, does not allocate.
    mDrawOrder.clear();
    for (const auto& layer : mObjectLayers) {
        if (layer->GetWorldAlpha() > 0.0f && layer->GetWorldDepth() <= 0.0f) {
            mDrawOrder.insert(std::upper_bound(mDrawOrder.begin(), mDrawOrder.end(), layer.get(), CompareDepth),
                              layer.get());
        }
    }
    for (Layer* layer : mDrawOrder) {
        LF_TRY(DrawContent(*layer, graphics));
    }
    return LFResultEnum::Ok;
}

} // namespace layer
