#pragma once

#include "Core/Widget/Widget.h"

namespace widget {

class Button;
class ButtonMediator;

enum class ButtonState { Normal, Hover, Pressed };

class ButtonListener : public base::Watchable {
public:
    virtual ~ButtonListener() = default;

    virtual LFResultEnum OnClick(Button& /*button*/) { return LFResultEnum::Ok; }
};

/// A widget that can be clicked. A ButtonMediator turns the mouse into its states and clicks.
class Button : public Widget {
public:
    using ClickDelegate = base::SharedPtr<base::Delegate1<Button&, LFResultEnum>>;

    Button();
    ~Button() override;

    static WidgetTypeId& ClassTypeId();
    const WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    /// Calls the delegate, then the listener.
    virtual LFResultEnum Click();

    void SetButtonListener(ButtonListener* listener) { mButtonListener = listener; }
    void SetClickDelegate(ClickDelegate delegate) { mClickDelegate = std::move(delegate); }

    /// Attaches a mediator that is deleted with the button.
    LFResultEnum AdoptMediator(std::unique_ptr<ButtonMediator> mediator);

    ButtonState GetVisualState() const { return mVisualState; }

private:
    friend class ButtonMediator;

    std::unique_ptr<ButtonMediator> mOwnedMediator;
    base::WatchPtr<ButtonListener> mButtonListener;
    ClickDelegate mClickDelegate;
    ButtonState mVisualState = ButtonState::Normal;
};

} // namespace widget
