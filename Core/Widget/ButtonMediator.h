#pragma once

#include "Core/Widget/Button.h"
#include "Core/Widget/WidgetHitTestListener.h"
#include "Core/Widget/WidgetMediator.h"

namespace widget {

/// Turns hover, press, release and disabling into a button's visual states and clicks. Make it the hit-test listener
/// of the layers that show the button, and override SetVisualState to show the states.
class ButtonMediator : public WidgetMediator, public WidgetListener, public WidgetHitTestListener {
public:
    /// Becomes the button's listener, with draw hooks. Button::AdoptMediator is the form that also hands over
    /// ownership.
    virtual LFResultEnum Attach(Button& button);

    /// Called before the button's state changes; a failure keeps the old state.
    virtual LFResultEnum SetVisualState(ButtonState state);

    LFResultEnum OnRemovedFromManager() override;
    LFResultEnum OnHoverChanged(bool hover) override;
    LFResultEnum OnDisabledChanged(bool disabled) override;
    LFResultEnum OnCaptureMouseUp(const MouseCapture& capture, const math::Vector3& point,
                                  input::MouseButton button) override;

protected:
    LFResultEnum OnWidgetMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum MakeCaptureInfo(MouseCapture& capture, const math::Vector3& point) override;

private:
    LFResultEnum ChangeState(ButtonState state);

    /// The state that the pointer and the button's flags call for.
    ButtonState GetDueState() const;

    base::WatchPtr<Button> mMediatedButton;
};

} // namespace widget
