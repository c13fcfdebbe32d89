/*
 * Keeps the links of the layer tree and runs the passes over it. World transforms and alpha flow
 * downwards, so a parent must be updated before its children, which Draw, UpdateTree and
 * UpdateChain see to. Boxes flow upwards: UpdateBounds visits the children first and merges their
 * outer boxes. HitTest refreshes the boxes and then hands the walk to HitTestResult.
 */
#include "Core/Layer/Layer.h"

#include "Core/Layer/HitTestResult.h"

#include <limits>

namespace layer {

Layer::~Layer() {
    DetachFromParent(this);
    for (Layer* child : GetChildLayers()) {
        child->mParent = nullptr;
    }
}

void Layer::AddChild(Layer& child) {
    InsertChild(child, std::numeric_limits<std::size_t>::max());
}

void Layer::InsertChild(Layer& child, std::size_t index) {
    DetachFromParent(&child);
    mChildLayers.Insert(child, index);
    child.mParent = this;
    child.mParentChanged |= mTransformSet;
    // The new child's box has to be merged in by the next UpdateBounds, even if the child itself
    // has not changed.
    mSubtreeBoxValid = false;
}

void Layer::RemoveChild(Layer& child) {
    if (child.mParent == this) {
        mChildLayers.Remove(child);
        child.mParent = nullptr;
    }
}

Layer* Layer::DetachFromParent(Layer* layer) {
    if (layer != nullptr && layer->mParent != nullptr) {
        layer->mParent->RemoveChild(*layer);
    }
    return layer;
}

void Layer::DeleteChildren(Recursion recursion) {
    // Both branches shrink the list during this walk: RemoveChild directly, and delete through the
    // child's destructor, which detaches it.
    for (Layer* child : mChildLayers.Forward()) {
        if (child->mOwned) {
            RemoveChild(*child);
            continue;
        }
        // This has to come before the delete, because the destructor merely orphans the
        // grandchildren and they would then be lost.
        if (recursion == Recursion::Subtree) {
            child->DeleteChildren(recursion);
        }
        delete child;
    }
}

LFResultEnum Layer::Draw(render::Graphics& graphics) {
    // Hides the whole subtree and skips both hooks.
    if (!mVisible) {
        return LFResultEnum::Ok;
    }
    // Running the hook before UpdateMatrix and UpdateAlpha lets its changes to this layer show in
    // the same draw.
    LF_TRY(CallHook(mPreDrawHook, graphics));
    UpdateMatrix();
    UpdateAlpha();
    LF_TRY(DrawSelf(graphics));
    for (Layer* child : mChildLayers.Forward()) {
        LF_TRY(child->Draw(graphics));
    }
    return CallHook(mPostDrawHook, graphics);
}

LFResultEnum Layer::CallHook(const DrawHook& hook, render::Graphics& graphics) {
    // A copy, as the hook may replace itself.
    return hook ? DrawHook(hook)->Invoke(graphics, *this) : LFResultEnum::Ok;
}

LFResultEnum Layer::DrawSelf(render::Graphics& /*graphics*/) {
    return LFResultEnum::Ok;
}

void Layer::UpdateMatrix() {
    if (!mTransformSet && !mParentChanged) {
        return;
    }
    RebuildWorldTransform(mParent != nullptr ? &mParent->mWorldTransform : nullptr);
    mParentChanged = false;
    // Children are only marked here; each rebuilds from this new transform when its own
    // UpdateMatrix runs.
    for (Layer* child : GetChildLayers()) {
        child->mParentChanged = true;
    }
}

void Layer::UpdateAlpha() {
    // Take a root with alpha 0.5, its inheriting child with 0.5 and below that a layer with 0.8.
    // If the last one inherits, it gets 0.8 * 0.25 = 0.2; if not, it uses the child's base alpha
    // and gets 0.5 * 0.8 = 0.4.
    if (mInheritAlpha) {
        mBaseAlpha = mAlpha;
        mWorldAlpha = mAlpha * (mParent != nullptr ? mParent->mWorldAlpha : 1.0f);
    } else {
        mBaseAlpha = mParent != nullptr ? mParent->mBaseAlpha : 1.0f;
        mWorldAlpha = mBaseAlpha * mAlpha;
    }
}

void Layer::UpdateTree(UpdateStep step) {
    (this->*step)();
    for (Layer* child : GetChildLayers()) {
        child->UpdateTree(step);
    }
}

void Layer::UpdateChain(UpdateStep step, Recursion recursion) {
    if (mParent != nullptr) {
        // Recursion::None keeps the climb on the direct line of ancestors, so their other children
        // are not visited.
        mParent->UpdateChain(step, Recursion::None);
    }
    if (recursion == Recursion::Subtree) {
        UpdateTree(step);
    } else {
        (this->*step)();
    }
}

// A changed layer marks its parent rather than only telling its caller, so that an update which starts in the middle of
// the tree does not hide the change from the next one that starts at the root.
bool Layer::UpdateBounds() {
    if (mHasOwnBounds && !mLocalBoundsValid) {
        UpdateLocalBounds();
        mLocalBoundsValid = true;
        mSubtreeBoxValid = false;
    }
    // A child that changed clears this layer's mSubtreeBoxValid, so the flags may be tested only
    // after this loop.
    for (Layer* child : GetChildLayers()) {
        child->UpdateBounds();
    }
    if (mSubtreeBoxValid && mOuterBoxValid) {
        return false;
    }
    // When only the outer box is stale, the merged box is kept and just carried into the parent's
    // space again.
    if (!mSubtreeBoxValid) {
        mSubtreeBox = mHasOwnBounds ? mLocalBox : kEmptyBox;
        for (const Layer* child : GetChildLayers()) {
            mSubtreeBox.Merge(child->mOuterBox);
        }
    }
    mOuterBox = ToParentSpace(mSubtreeBox);
    mSubtreeBoxValid = true;
    mOuterBoxValid = true;
    if (mParent != nullptr) {
        mParent->mSubtreeBoxValid = false;
    }
    return true;
}

math::Vector3 Layer::GameToLocal(const Layer* layer, const math::Vector3& point) {
    if (layer == nullptr) {
        return point;
    }
    // The recursion reaches the root first, so the transforms are undone from the outermost
    // inwards.
    const math::Vector3 inParent = GameToLocal(layer->mParent, point);
    return layer->IsRotationXYZero() ? layer->ParentToLocal(inParent) : inParent;
}

LFResultEnum Layer::HitTest(const math::Vector3& point, const MouseEvent& event, bool& taken) {
    taken = false;
    UpdateBounds();
    HitTestResult result(event);
    // The first record stands for the parent's space and names no layer. It is a temporary that
    // lives until Walk returns.
    LF_TRY(result.Walk(*this, {point, nullptr, nullptr}));
    taken = result.IsTaken();
    return LFResultEnum::Ok;
}

bool Layer::HitTestPoint(const math::Vector3& /*point*/) const {
    return false;
}

} // namespace layer
