/*
 * Links widgets into a tree under a frame and tells their listeners as they come and go. Adding
 * links first and then announces the frame, the manager and the disabled state; removing announces
 * these in reverse and unlinks last, through LeaveParent, which sends no notices. A listener may
 * move or delete widgets, so these steps watch both ends and check the link again after a notice.
 * Flags on each widget record what it was last told, which keeps nested changes from repeating a
 * notice.
 */
#include "Core/Widget/Widget.h"

#include "Core/Widget/Frame.h"

#include <utility>

namespace widget {

using base::WatchPtr;

Widget::~Widget() {
    // The root layer may be lent and live on, so hooks that are bound to this widget must come
    // off.
    InstallDrawHooks(DrawHooks::Off);
    LeaveParent();
    // Children are not deleted with their parent; they are unlinked and left without a frame.
    for (Widget* child : mChildren.Backward()) {
        child->LeaveParent();
    }
}

WidgetTypeId& Widget::ClassTypeId() {
    static WidgetTypeId id;
    return id;
}

FrameManager* Widget::GetManager() const {
    // The manager is stored in the frame alone, so a whole tree changes manager when its frame
    // does.
    return mFrame != nullptr ? mFrame->mManager : nullptr;
}

bool Widget::Contains(const Widget* other) const {
    // Climbs from `other` towards the root. A widget contains itself, and null is contained
    // nowhere.
    while (other != nullptr && other != this) {
        other = other->mParentWidget;
    }
    return other != nullptr;
}

/// Runs the step on this widget and then on all below it, whatever the step removes or deletes.
template <class Step>
LFResultEnum Widget::VisitSubtree(Step step) {
    const WatchPtr<Widget> self(this);
    LF_TRY(step(*this));
    // The step may have deleted this widget, and its child list with it. A step that fails ends
    // the whole walk.
    if (self) {
        for (Widget* child : mChildren.Forward()) {
            LF_TRY(child->VisitSubtree(step));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum Widget::Update(float dt) {
    return VisitSubtree([dt](Widget& widget) {
        return widget.mWidgetListener ? widget.mWidgetListener->Update(dt) : LFResultEnum::Ok;
    });
}

LFResultEnum Widget::HitTest(math::Vector2 point, const layer::MouseEvent& event, bool& taken) {
    // Set first, so that a widget without a root layer reports the event as not taken.
    taken = false;
    return mRootLayer ? mRootLayer->HitTest({point.x, point.y, 0.0f}, event, taken) : LFResultEnum::Ok;
}

LFResultEnum Widget::AddChild(Widget& child) {
    return AddChildWithLayer(child, nullptr);
}

LFResultEnum Widget::AddChildWithLayer(Widget& child, layer::Layer* parentLayer) {
    const WatchPtr<Widget> self(this);
    const WatchPtr<Widget> watched(&child);
    // Chosen before any notice is sent, and watched, as a handler may delete the layer.
    const WatchPtr<layer::Layer> target(parentLayer != nullptr ? parentLayer : GetLayer());
    // A frame is its own mFrame and cannot be a child. The second test prevents a cycle: a widget
    // can go neither under itself nor under its own grandchild.
    if (child.mFrame == &child || child.Contains(this)) {
        return LFResultEnum::Failure;
    }
    if (child.mParentWidget != nullptr) {
        LF_TRY(child.mParentWidget->RemoveChild(child));
        // The leaving notices ran foreign code, so everything tested before has to be tested
        // again.
        if (!self || !watched || child.mParentWidget != nullptr || child.Contains(this)) {
            return LFResultEnum::Failure;
        }
    }

    // The links are complete before the first notice, so listeners already find the new parent and
    // frame.
    mChildren.Append(child);
    child.mParentWidget = this;
    child.SetFrameOfSubtree(mFrame);

    const auto isStillChild = [&] { return self && watched && child.mParentWidget == this; };
    LF_TRY(child.AnnounceFrame(true));
    if (isStillChild()) {
        LF_TRY(child.AnnounceManager(true));
    }
    // A handler has moved, removed or deleted one of the two, which settles the matter without a
    // failure.
    if (!isStillChild()) {
        return LFResultEnum::Ok;
    }
    // Attached after the notices, so a root layer that a listener creates during them is included.
    if (target && child.mRootLayer) {
        target->AddChild(*child.mRootLayer);
    }
    return child.SetDisabledByParent(IsDisabled());
}

LFResultEnum Widget::RemoveChild(Widget& child) {
    if (child.mParentWidget != this) {
        return LFResultEnum::Failure;
    }
    const WatchPtr<Widget> self(this);
    const WatchPtr<Widget> watched(&child);
    // A failed notice does not keep the child in place: it is unlinked all the same, and the
    // failure is returned afterwards.
    const LFResultEnum result = child.SendLeavingNotices();
    if (self && watched && child.mParentWidget == this) {
        child.LeaveParent();
    }
    return result;
}

LFResultEnum Widget::SendLeavingNotices() {
    const WatchPtr<Widget> self(this);
    const WatchPtr<Widget> parent(mParentWidget);
    // Each notice below may end the removal early, by deleting either widget or by moving this one
    // to another parent.
    const auto isStillLeaving = [&] { return self && parent && mParentWidget == parent.Get(); };
    if (mFrame != nullptr && Contains(mFrame->GetHoverWidget())) {
        LF_TRY(mFrame->SetHoverWidget(nullptr));
    }
    if (isStillLeaving()) {
        LF_TRY(SetDisabledByParent(false));
    }
    if (isStillLeaving()) {
        LF_TRY(AnnounceManager(false));
    }
    return isStillLeaving() ? AnnounceFrame(false) : LFResultEnum::Ok;
}

LFResultEnum Widget::AnnounceFrame(bool attached) {
    return VisitSubtree([attached](Widget& widget) {
        // The flag changes before the listener is called. If OnAttachedToFrame adds a child, that
        // child is announced by its own AddChild, and this walk then finds its flag set and skips
        // it. Without a frame the flag stays as it is.
        if (widget.mFrame == nullptr || std::exchange(widget.mToldAttached, attached) == attached) {
            return LFResultEnum::Ok;
        }
        WidgetListener* listener = widget.GetListener();
        if (listener == nullptr) {
            return LFResultEnum::Ok;
        }
        return attached ? listener->OnAttachedToFrame() : listener->OnDetachedFromFrame();
    });
}

LFResultEnum Widget::AnnounceManager(bool managed) {
    return VisitSubtree([managed](Widget& widget) {
        // In a frame that has no manager yet this does nothing; the widgets are told when the
        // frame is added.
        if (widget.GetManager() == nullptr || std::exchange(widget.mToldManaged, managed) == managed) {
            return LFResultEnum::Ok;
        }
        WidgetListener* listener = widget.GetListener();
        if (listener == nullptr) {
            return LFResultEnum::Ok;
        }
        return managed ? listener->OnAddedToManager() : listener->OnRemovedFromManager();
    });
}

void Widget::LeaveParent() {
    if (mParentWidget == nullptr) {
        return;
    }
    if (mFrame != nullptr) {
        // Must come before SetFrameOfSubtree, which clears the mFrame used here.
        mFrame->Forget(*this);
    }
    std::exchange(mParentWidget, nullptr)->mChildren.Remove(*this);
    ForgetManagerInSubtree();
    SetFrameOfSubtree(nullptr);
    ClearDisabledByParent();
    layer::Layer::DetachFromParent(GetLayer());
}

void Widget::SetFrameOfSubtree(Frame* frame) {
    mFrame = frame;
    // Lets the subtree be told again when it joins its next frame.
    mToldAttached = false;
    for (Widget* child : mChildren.Items()) {
        child->SetFrameOfSubtree(frame);
    }
}

void Widget::ForgetManagerInSubtree() {
    // Used when a widget leaves its parent and when a frame leaves its manager; hover is cleared
    // without a notice.
    mToldManaged = false;
    mHover = false;
    mDescendantHover = false;
    for (Widget* child : mChildren.Items()) {
        child->ForgetManagerInSubtree();
    }
}

void Widget::ClearDisabledByParent() {
    mDisabledByParent = false;
    // A widget that is disabled itself keeps its children disabled, so the clearing stops there.
    if (!mDisabled) {
        for (Widget* child : mChildren.Items()) {
            child->ClearDisabledByParent();
        }
    }
}

LFResultEnum Widget::ChangeFlag(bool& flag, bool value, FlagNotice notice) {
    // The flag is written before the notice, so the listener sees the new state; an unchanged
    // value sends none.
    if (std::exchange(flag, value) == value || !mWidgetListener) {
        return LFResultEnum::Ok;
    }
    return (*mWidgetListener.*notice)(value);
}

LFResultEnum Widget::SetDisabled(bool disabled) {
    const WatchPtr<Widget> self(this);
    // While the parent disables this widget, its own flag makes no visible difference, so it
    // changes without a notice.
    if (mDisabledByParent) {
        mDisabled = disabled;
    } else {
        LF_TRY(ChangeFlag(mDisabled, disabled, &WidgetListener::OnDisabledChanged));
    }
    return self ? CarryDisabledDown() : LFResultEnum::Ok;
}

LFResultEnum Widget::SetDisabledByParent(bool disabled) {
    const WatchPtr<Widget> self(this);
    LF_TRY(ChangeFlag(mDisabledByParent, disabled, &WidgetListener::OnDisabledChanged));
    return self ? CarryDisabledDown() : LFResultEnum::Ok;
}

LFResultEnum Widget::CarryDisabledDown() {
    for (Widget* child : mChildren.Forward()) {
        // Asked anew for each child, as a handler called for an earlier one may have changed the
        // state.
        LF_TRY(child->SetDisabledByParent(IsDisabled()));
    }
    return LFResultEnum::Ok;
}

layer::Layer& Widget::CreateLayer() {
    SetLayer(std::make_unique<layer::Layer>());
    return *mRootLayer;
}

void Widget::SetLayer(base::MaybeOwned<layer::Layer> root, DrawHooks hooks) {
    InstallDrawHooks(DrawHooks::Off);
    // Passing the owned root again only renews the hooks, since replacing it would delete the
    // layer. Null gets through, so that a borrowed root can be cleared too.
    if (root.Get() != mOwnedRootLayer.get() || !root) {
        mRootLayer = root.Get();
        mOwnedRootLayer = root.TakeOwned();
        // Owned here or lent by whoever keeps it, a root must outlive its widget.
        if (mRootLayer) {
            mRootLayer->MarkOwned();
        }
    }
    InstallDrawHooks(hooks);
}

void Widget::SetListener(WidgetListener* listener, DrawHooks hooks) {
    mWidgetListener = listener;
    InstallDrawHooks(hooks);
}

// The hooks call the widget rather than its listener, so that they stay safe when the listener dies first.
void Widget::InstallDrawHooks(DrawHooks hooks) {
    if (!mRootLayer) {
        return;
    }
    // Without a live listener the hooks are cleared even when On is asked for. Setting a listener
    // later does not bring them back unless that call asks for them.
    if (hooks == DrawHooks::On && mWidgetListener) {
        mRootLayer->SetPreDrawHook(base::MakeDelegate(this, &Widget::CallPreDraw));
        mRootLayer->SetPostDrawHook(base::MakeDelegate(this, &Widget::CallPostDraw));
    } else {
        mRootLayer->SetPreDrawHook({});
        mRootLayer->SetPostDrawHook({});
    }
}

LFResultEnum Widget::CallPreDraw(render::Graphics& graphics, layer::Layer& layer) {
    return mWidgetListener ? mWidgetListener->PreDraw(graphics, layer) : LFResultEnum::Ok;
}

LFResultEnum Widget::CallPostDraw(render::Graphics& graphics, layer::Layer& layer) {
    return mWidgetListener ? mWidgetListener->PostDraw(graphics, layer) : LFResultEnum::Ok;
}

} // namespace widget
