/*
 * Derives a button's visual state from its hover, disabled and capture flags, and clicks it when
 * the mouse is released over it. Changes go through ChangeState, which lets SetVisualState show
 * the new state before the button stores it.
 */
#include "Core/Widget/ButtonMediator.h"

namespace widget {

LFResultEnum ButtonMediator::Attach(Button& button) {
    mMediatedButton = &button;
    button.SetListener(this, DrawHooks::On);
    SetWidget(&button);
    return LFResultEnum::Ok;
}

LFResultEnum ButtonMediator::SetVisualState(ButtonState /*state*/) {
    return LFResultEnum::Ok;
}

LFResultEnum ButtonMediator::ChangeState(ButtonState state) {
    // A local watching copy, as SetVisualState may delete the button, and an owned mediator with
    // it.
    const base::WatchPtr<Button> button = mMediatedButton;
    if (!button || button->mVisualState == state) {
        return LFResultEnum::Ok;
    }
    LF_TRY(SetVisualState(state));
    if (button) {
        button->mVisualState = state;
    }
    return LFResultEnum::Ok;
}

// While the button holds the capture, a pointer that slides off gives Normal, and sliding back
// gives Pressed again.
ButtonState ButtonMediator::GetDueState() const {
    if (!mMediatedButton || !mMediatedButton->HasHover() || mMediatedButton->IsDisabled()) {
        return ButtonState::Normal;
    }
    return mMediatedButton->HasCapture() ? ButtonState::Pressed : ButtonState::Hover;
}

// Hover and capture go without a notice here, and the button must not come back lit.
LFResultEnum ButtonMediator::OnRemovedFromManager() {
    return ChangeState(ButtonState::Normal);
}

LFResultEnum ButtonMediator::OnHoverChanged(bool /*hover*/) {
    return ChangeState(GetDueState());
}

LFResultEnum ButtonMediator::OnDisabledChanged(bool /*disabled*/) {
    // A due Pressed is lowered to Hover, so enabling a button that holds the capture does not make
    // it look pressed.
    return ChangeState(GetDueState() == ButtonState::Normal ? ButtonState::Normal : ButtonState::Hover);
}

LFResultEnum ButtonMediator::OnWidgetMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    return ChangeState(ButtonState::Pressed);
}

LFResultEnum ButtonMediator::MakeCaptureInfo(MouseCapture& capture, const math::Vector3& point) {
    LF_TRY(WidgetHitTestListener::MakeCaptureInfo(capture, point));
    if (capture.widget && capture.widget->GetLayer() != nullptr) {
        capture.layer = capture.widget->GetLayer();
    }
    return LFResultEnum::Ok;
}

LFResultEnum ButtonMediator::OnCaptureMouseUp(const MouseCapture& capture, const math::Vector3& point,
                                              input::MouseButton button) {
    const base::WatchPtr<WidgetListener> self(this);
    const base::WatchPtr<Button> released = mMediatedButton;
    LF_TRY(WidgetListener::OnCaptureMouseUp(capture, point, button));
    if (!self) {
        return LFResultEnum::Ok;
    }
    // Hover here means an enabled button under the pointer that no longer holds the capture; a
    // release elsewhere gives Normal and no click. Past ChangeState only locals are used, as the
    // mediator may be gone.
    const ButtonState state = GetDueState();
    LF_TRY(ChangeState(state));
    return released && state == ButtonState::Hover ? released->Click() : LFResultEnum::Ok;
}

} // namespace widget
