/*
 * Runs a button's click through its delegate and then its listener, and ties an adopted mediator's
 * life to the button.
 */
#include "Core/Widget/Button.h"

#include "Core/Widget/ButtonMediator.h"

namespace widget {

Button::Button() {
    SetCapturesMouse(true);
}

Button::~Button() = default;

WidgetTypeId& Button::ClassTypeId() {
    static WidgetTypeId id = WidgetTypeId::Derive(Widget::ClassTypeId());
    return id;
}

LFResultEnum Button::Click() {
    const base::WatchPtr<Widget> self(this);
    // A copy, as the call may delete the button.
    if (const ClickDelegate delegate = mClickDelegate) {
        LF_TRY(delegate->Invoke(*this));
    }
    // The listener is not called when the delegate has deleted the button; a failing delegate ends
    // the click before this.
    return self && mButtonListener ? mButtonListener->OnClick(*this) : LFResultEnum::Ok;
}

LFResultEnum Button::AdoptMediator(std::unique_ptr<ButtonMediator> mediator) {
    mOwnedMediator = std::move(mediator);
    return mOwnedMediator->Attach(*this);
}

} // namespace widget
