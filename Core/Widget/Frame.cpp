/*
 * Tracks which widget of a frame has hover and which has the keyboard focus, and passes both on to
 * widget listeners. SetHoverWidget stores the new widget, withdraws the flags that no longer fit,
 * then grants new ones up the parent chain. Forget clears the frame's references to a widget that
 * leaves.
 */
#include "Core/Widget/Frame.h"

#include "Core/Widget/FrameManager.h"

#include <utility>

namespace widget {
namespace {

using base::WatchPtr;

const Widget* HoverWidgetAround(const Widget& widget) {
    return widget.GetFrame() != nullptr ? widget.GetFrame()->GetHoverWidget() : nullptr;
}

bool DeservesHover(const Widget& widget) {
    return HoverWidgetAround(widget) == &widget;
}

// True for the widgets around the hover widget: with hover on a label in a panel, that is the
// panel and the frame, but not the label.
bool DeservesDescendantHover(const Widget& widget) {
    return !DeservesHover(widget) && widget.Contains(HoverWidgetAround(widget));
}

} // namespace

Frame::Frame() {
    // A frame belongs to itself, so it passes the membership check in SetHoverWidget and can have
    // hover like its widgets.
    mFrame = this;
    SetLayer(&mRectLayer);
}

Frame::~Frame() {
    if (mManager != nullptr) {
        mManager->Forget(*this);
    }
    // The child widgets outlast the frame's own part of the object, so their pointers to it are
    // cleared here.
    SetFrameOfSubtree(nullptr);
}

WidgetTypeId& Frame::ClassTypeId() {
    static WidgetTypeId id = WidgetTypeId::Derive(Widget::ClassTypeId());
    return id;
}

LFResultEnum Frame::TakeFocus() {
    return mManager != nullptr ? mManager->SetFocusFrame(this) : LFResultEnum::Ok;
}

LFResultEnum Frame::SetFocused(bool focused) {
    // The flag changes before the handler runs, so a handler that asks for the same focus again
    // ends here.
    if (std::exchange(mFocused, focused) == focused) {
        return LFResultEnum::Ok;
    }
    return focused ? OnFocus() : OnLostFocus();
}

// Each widget's flags say what its listener was last told, and the two passes bring them in line with the hover widget
// as it is at that moment. So a handler may move hover again, or delete widgets, in the middle of a change.
LFResultEnum Frame::SetHoverWidget(Widget* widget) {
    if (widget == mHoverWidget) {
        return LFResultEnum::Ok;
    }
    if (widget != nullptr && widget->mFrame != this) {
        return LFResultEnum::Failure;
    }
    const WatchPtr<Frame> self(this);
    mHoverWidget = widget;
    LF_TRY(WithdrawHover(*this));
    if (self && mHoverWidget != nullptr && mManager != nullptr) {
        LF_TRY(mManager->SetHoverFrame(this));
    }
    return self ? GrantHover() : LFResultEnum::Ok;
}

/// Deepest widget first.
LFResultEnum Frame::WithdrawHover(Widget& widget) {
    const WatchPtr<Widget> alive(&widget);
    for (Widget* child : widget.mChildren.Forward()) {
        LF_TRY(WithdrawHover(*child));
    }
    // Checked after the children, whose handlers may have deleted this widget or brought hover
    // back to it.
    if (alive && widget.mHover && !DeservesHover(widget)) {
        LF_TRY(widget.ChangeFlag(widget.mHover, false, &WidgetListener::OnHoverChanged));
    }
    if (alive && widget.mDescendantHover && !DeservesDescendantHover(widget)) {
        LF_TRY(widget.ChangeFlag(widget.mDescendantHover, false, &WidgetListener::OnDescendantHoverChanged));
    }
    return LFResultEnum::Ok;
}

LFResultEnum Frame::GrantHover() {
    // A handler that deletes the widget empties the watching pointer, which ends the walk. If a
    // handler moves hover, ancestors that no longer enclose it are passed over.
    for (WatchPtr<Widget> widget(mHoverWidget); widget; widget = widget ? widget->mParentWidget : nullptr) {
        if (DeservesHover(*widget)) {
            LF_TRY(widget->ChangeFlag(widget->mHover, true, &WidgetListener::OnHoverChanged));
        } else if (DeservesDescendantHover(*widget)) {
            LF_TRY(widget->ChangeFlag(widget->mDescendantHover, true, &WidgetListener::OnDescendantHoverChanged));
        }
    }
    return LFResultEnum::Ok;
}

void Frame::SetFocusWidget(Widget* widget) {
    // A widget from outside the frame is not accepted; the frame itself takes the focus instead.
    mFocusWidget = Contains(widget) ? widget : this;
}

LFResultEnum Frame::SendKeyDown(input::KeyCode key) {
    WidgetListener* listener = mFocusWidget->GetListener();
    return listener != nullptr ? listener->OnKeyDown(key) : LFResultEnum::Ok;
}

LFResultEnum Frame::SendKeyUp(input::KeyCode key) {
    WidgetListener* listener = mFocusWidget->GetListener();
    return listener != nullptr ? listener->OnKeyUp(key) : LFResultEnum::Ok;
}

LFResultEnum Frame::SendChar(char16_t character) {
    WidgetListener* listener = mFocusWidget->GetListener();
    return listener != nullptr ? listener->OnChar(character) : LFResultEnum::Ok;
}

void Frame::Forget(const Widget& leaving) {
    if (leaving.Contains(mHoverWidget)) {
        // No listener is told. The walk goes on past the leaving widget, as ancestors that stay
        // would otherwise keep a descendant flag with no hover below them; it reaches them only
        // while the leaving widget still has its parent.
        for (Widget* widget = std::exchange(mHoverWidget, nullptr); widget != nullptr; widget = widget->mParentWidget) {
            widget->mDescendantHover = false;
        }
    }
    if (leaving.Contains(mFocusWidget)) {
        mFocusWidget = this;
    }
    if (mManager != nullptr) {
        mManager->DropCaptureWithin(leaving);
    }
}

} // namespace widget
