#pragma once

#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/Widget.h"

namespace widget {

/// Where a frame lies in its manager's stack, bottom first. The mouse does not reach below a modal frame.
enum class FrameMode { Screen, AboveScreens, Modal };

/// A top-level widget: a screen, a dialog or an overlay. Its root layer is a rectangle that starts empty. A frame that
/// dies leaves its manager and the manager's queues.
class Frame : public Widget {
public:
    Frame();
    ~Frame() override;

    static WidgetTypeId& ClassTypeId();
    const WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    const math::Rect& GetRect() const { return mRectLayer.GetRect(); }
    void SetRect(const math::Rect& rect) { mRectLayer.SetRect(rect); }

    /// Meaningful while the frame is in a manager.
    FrameMode GetMode() const { return mMode; }

    /// Becomes the manager's focus frame; does nothing outside a manager.
    LFResultEnum TakeFocus();

    /// For the manager, which keeps at most one frame focused.
    LFResultEnum SetFocused(bool focused);
    bool IsFocused() const { return mFocused; }

    /// Moves hover to one of this frame's widgets, or away with null, and tells every widget for which that is a
    /// change.
    LFResultEnum SetHoverWidget(Widget* widget);
    Widget* GetHoverWidget() const { return mHoverWidget; }

    /// Chooses whose listener gets the keys. They return to the frame when that widget leaves or dies, and for null or
    /// a widget of another frame.
    void SetFocusWidget(Widget* widget);
    Widget* GetFocusWidget() const { return mFocusWidget; }

    LFResultEnum SendKeyDown(input::KeyCode key);
    LFResultEnum SendKeyUp(input::KeyCode key);
    LFResultEnum SendChar(char16_t character);

protected:
    virtual LFResultEnum OnFocus() { return LFResultEnum::Ok; }
    virtual LFResultEnum OnLostFocus() { return LFResultEnum::Ok; }

    /// The manager that holds the frame or has it queued for adding, or null.
    FrameManager* GetPresentOrFutureManager() const { return mManager != nullptr ? mManager : mFutureManager; }

private:
    friend class FrameManager;
    friend class Widget;

    /// Silently takes hover, focus and capture from the widgets of a subtree that is leaving.
    void Forget(const Widget& leaving);

    static LFResultEnum WithdrawHover(Widget& widget);
    LFResultEnum GrantHover();

    layer::RectHitLayer mRectLayer;
    FrameManager* mManager = nullptr;
    FrameManager* mFutureManager = nullptr;
    FrameMode mMode = FrameMode::Screen;
    Widget* mHoverWidget = nullptr;
    Widget* mFocusWidget = this;
    bool mFocused = false;
};

} // namespace widget
