#pragma once

// A widget is an interactive element: a root layer that shows it, child widgets, and one listener that gets its events.
//
// Ownership. A widget borrows its children and its listener, and owns its root layer only if it was given a
// `std::unique_ptr`. Any of them may die first, in any order, also from inside a handler: a dying widget leaves its
// parent, orphans its children and gives up hover, focus and capture. It sends no notices then, because whoever would
// get them may be half destroyed; call RemoveChild first where they matter.
//
// A class that is both a layer and a widget names the part it means: `Layer::AddChild`, `Widget::AddChild`.

#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/Math/Vector2.h"
#include "Core/Base/MaybeOwned.h"
#include "Core/Base/WatchPtr.h"
#include "Core/Layer/Layer.h"
#include "Core/Widget/WidgetContainer.h"
#include "Core/Widget/WidgetListener.h"
#include "Core/Widget/WidgetTypeId.h"

#include <memory>

namespace widget {

class Frame;
class FrameManager;

/// Whether the listener's PreDraw and PostDraw run around the root layer.
enum class DrawHooks { Off, On };

class Widget : public WidgetContainer, public base::DeferredDeletable, public base::Watchable {
public:
    using WatchedPart = Widget;

    Widget() = default;
    ~Widget() override;

    static WidgetTypeId& ClassTypeId();
    virtual const WidgetTypeId& GetTypeId() const { return ClassTypeId(); }

    /// AddChildWithLayer under this widget's root layer.
    LFResultEnum AddChild(Widget& child) override;

    /// Takes the child from any former parent and puts its root layer on top of `parentLayer` (this widget's root layer
    /// when null). Fails for a frame and for an ancestor.
    virtual LFResultEnum AddChildWithLayer(Widget& child, layer::Layer* parentLayer);

    LFResultEnum RemoveChild(Widget& child) override;

    Widget* GetParentWidget() const { return mParentWidget; }
    Frame* GetFrame() const { return mFrame; }

    /// Null unless the widget's frame is in a manager.
    FrameManager* GetManager() const;

    /// Whether `other` is this widget or lies below it.
    bool Contains(const Widget* other) const;

    /// Gives the widget a plain root layer of its own.
    layer::Layer& CreateLayer();
    void SetLayer(base::MaybeOwned<layer::Layer> root, DrawHooks hooks = DrawHooks::Off);
    layer::Layer* GetLayer() const { return mRootLayer.Get(); }

    void SetListener(WidgetListener* listener, DrawHooks hooks = DrawHooks::Off);
    WidgetListener* GetListener() const { return mWidgetListener.Get(); }

    /// A disabled widget, and all below it, still stops the mouse but does not react to it.
    LFResultEnum SetDisabled(bool disabled);
    bool IsDisabled() const { return mDisabled || mDisabledByParent; }

    /// Whether a press on the widget starts a mouse capture.
    void SetCapturesMouse(bool captures) { mCapturesMouse = captures; }
    bool CapturesMouse() const { return mCapturesMouse; }

    void SetTracksHoverWhileCaptured(bool tracks) { mTracksHoverWhileCaptured = tracks; }
    bool TracksHoverWhileCaptured() const { return mTracksHoverWhileCaptured; }

    bool HasHover() const { return mHover; }
    bool HasDescendantHover() const { return mDescendantHover; }
    bool HasCapture() const { return mCaptured; }

    /// Updates the listener, then the children, depth first.
    LFResultEnum Update(float dt);

    /// Hit-tests the root layer at a point in its parent layer's space.
    LFResultEnum HitTest(math::Vector2 point, const layer::MouseEvent& event, bool& taken);

private:
    friend class Frame;
    friend class FrameManager;

    using FlagNotice = LFResultEnum (WidgetListener::*)(bool);

    template <class Step>
    LFResultEnum VisitSubtree(Step step);
    LFResultEnum ChangeFlag(bool& flag, bool value, FlagNotice notice);
    LFResultEnum AnnounceFrame(bool attached);
    LFResultEnum AnnounceManager(bool managed);
    LFResultEnum SetDisabledByParent(bool disabled);
    LFResultEnum CarryDisabledDown();
    LFResultEnum SendLeavingNotices();

    // These four send no notices.
    void LeaveParent();
    void SetFrameOfSubtree(Frame* frame);
    void ForgetManagerInSubtree();
    void ClearDisabledByParent();

    void InstallDrawHooks(DrawHooks hooks);
    LFResultEnum CallPreDraw(render::Graphics& graphics, layer::Layer& layer);
    LFResultEnum CallPostDraw(render::Graphics& graphics, layer::Layer& layer);

    Widget* mParentWidget = nullptr;
    Frame* mFrame = nullptr;
    base::WatchPtr<WidgetListener> mWidgetListener;
    base::WatchPtr<layer::Layer> mRootLayer;
    std::unique_ptr<layer::Layer> mOwnedRootLayer;
    bool mCapturesMouse = false;
    bool mTracksHoverWhileCaptured = true;
    bool mDisabled = false;
    bool mDisabledByParent = false;
    bool mHover = false;
    bool mDescendantHover = false;
    bool mCaptured = false;

    // What the listener was last told, so that a handler which changes the tree causes no notice to be sent twice.
    bool mToldAttached = false;
    bool mToldManaged = false;
};

} // namespace widget
