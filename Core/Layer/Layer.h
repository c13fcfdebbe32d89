#pragma once

// A node of the scene graph. Children are drawn after their parent, the first one at the bottom, and hit-tested in the
// reverse order. The world transform and alpha are refreshed by every draw, the boxes by every hit test; neither
// allocates.
//
// Ownership. A layer borrows its children and its hit-test listener; whoever made a layer owns it. They may die in any
// order: a dying layer leaves its parent and orphans its children. A hit-test handler may add, remove and delete any
// layer; a draw hook any but the one it is called for and that one's ancestors. An object that keeps layers of its own
// in the tree, as members or through owning pointers, marks them owned, so that deleting a subtree around them leaves
// them to it.

#include "Core/Base/Delegate.h"
#include "Core/Base/WalkList.h"
#include "Core/Base/WatchPtr.h"
#include "Core/Layer/Drawable.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/MouseEvent.h"
#include "Core/Layer/Recursion.h"

#include <vector>

namespace layer {

class Layer : public Drawable, public base::Watchable {
public:
    using DrawHook = base::SharedPtr<base::Delegate2<render::Graphics&, Layer&, LFResultEnum>>;
    using ChildIterator = std::vector<Layer*>::const_iterator;

    Layer() = default;
    ~Layer() override;

    /// These two take the child from any former parent. AddChild puts it on top; index 0 is the bottom.
    void AddChild(Layer& child);
    void InsertChild(Layer& child, std::size_t index);
    /// Ignores a layer that is no child.
    void RemoveChild(Layer& child);
    /// Returns the layer, which may be null.
    static Layer* DetachFromParent(Layer* layer);
    /// For children that were made with `new` and have no other owner. An owned child is detached instead and left,
    /// with all below it, to its owner; either way the layer ends without children.
    void DeleteChildren(Recursion recursion);

    /// For a layer that an object keeps: DeleteChildren never deletes it.
    void MarkOwned() { mOwned = true; }

    Layer* GetParent() const { return mParent; }
    const std::vector<Layer*>& GetChildLayers() const { return mChildLayers.Items(); }
    ChildIterator ChildrenBegin() const { return GetChildLayers().begin(); }
    ChildIterator ChildrenEnd() const { return GetChildLayers().end(); }

    /// The pre-draw hook runs before the layer's transform is refreshed, the post-draw hook after its children.
    void SetPreDrawHook(DrawHook hook) { mPreDrawHook = std::move(hook); }
    void SetPostDrawHook(DrawHook hook) { mPostDrawHook = std::move(hook); }

    /// Stops at the first failure.
    virtual LFResultEnum Draw(render::Graphics& graphics);

    /// A layer that does not inherit takes only the own alpha of its nearest ancestor that does.
    void SetInheritAlpha(bool inherit) { mInheritAlpha = inherit; }
    bool InheritsAlpha() const { return mInheritAlpha; }
    /// As of the last draw or alpha update.
    float GetWorldAlpha() const { return mWorldAlpha; }

    // For this layer alone; for its ancestors and then it; for it and all below it; and for its ancestors, it and,
    // when asked, all below it.
    void UpdateMatrix();
    void UpdateMatrixFromRoot() { UpdateMatrixChain(Recursion::None); }
    void UpdateMatrixTree() { UpdateTree(&Layer::UpdateMatrix); }
    void UpdateMatrixChain(Recursion recursion) { UpdateChain(&Layer::UpdateMatrix, recursion); }
    void UpdateAlpha();
    void UpdateAlphaFromRoot() { UpdateAlphaChain(Recursion::None); }
    void UpdateAlphaTree() { UpdateTree(&Layer::UpdateAlpha); }
    void UpdateAlphaChain(Recursion recursion) { UpdateChain(&Layer::UpdateAlpha, recursion); }

    /// The z of the layer's origin, as of the last draw or matrix update.
    float GetWorldDepth() const { return GetWorldTransform().GetMatrix().GetTranslation().z; }
    static bool CompareDepth(const Layer* a, const Layer* b) { return a->GetWorldDepth() < b->GetWorldDepth(); }

    /// Refreshes the boxes of the subtree where something changed, and tells whether this layer's outer box was among
    /// them. Removing a child is no such change.
    bool UpdateBounds();

    /// Carries a point in game coordinates into the layer's space; null stands for the game's. Layers that are rotated
    /// about x or y are passed over.
    static math::Vector3 GameToLocal(const Layer* layer, const math::Vector3& point);

    /// Hears of hits on this layer, and on the layers below it that have no nearer listener.
    void SetHitTestListener(HitTestListener* listener) { mHitTestListener = listener; }
    HitTestListener* GetHitTestListener() const { return mHitTestListener.Get(); }

    /// Delivers the event to the front-most layer of the subtree that holds the point, given in the parent's space.
    LFResultEnum HitTest(const math::Vector3& point, const MouseEvent& event, bool& taken);

    /// Whether the content is solid at a point inside the local box.
    virtual bool HitTestPoint(const math::Vector3& point) const;

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

private:
    friend class HitTestResult;

    using UpdateStep = void (Layer::*)();

    void UpdateTree(UpdateStep step);
    void UpdateChain(UpdateStep step, Recursion recursion);
    LFResultEnum CallHook(const DrawHook& hook, render::Graphics& graphics);

    Layer* mParent = nullptr;
    base::WalkList<Layer> mChildLayers;
    base::WatchPtr<HitTestListener> mHitTestListener;
    DrawHook mPreDrawHook;
    DrawHook mPostDrawHook;
    math::AABB mSubtreeBox = kEmptyBox; ///< Around the layer and all below it, in its own space.
    float mBaseAlpha = 1.0f;
    float mWorldAlpha = 1.0f;
    bool mSubtreeBoxValid = true;
    bool mParentChanged = false;
    bool mInheritAlpha = true;
    bool mOwned = false;
};

} // namespace layer
