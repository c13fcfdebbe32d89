/*
 * Declares a dialog with up to three choices and the interface through which it reports them. The
 * dialog implements that interface too, so delegates and an outside listener share one path for
 * clicks.
 */
#pragma once

#include "Game/Shell/Dialogs/TavrinDialog.h"

#include <array>

class CommonDialog;

// The handlers do nothing by default, so a listener overrides just those it needs.
class CommonDialogListener {
public:
    virtual ~CommonDialogListener() = default;

    virtual LFResultEnum OnMenu(CommonDialog& /*dialog*/) { return LFResultEnum::Ok; }
    virtual LFResultEnum OnBack(CommonDialog& /*dialog*/) { return LFResultEnum::Ok; }
    virtual LFResultEnum OnNext(CommonDialog& /*dialog*/) { return LFResultEnum::Ok; }
};

/// A title, a text and up to three buttons. Until it is given a listener, the buttons call their delegates.
class CommonDialog final : public TavrinDialog, public CommonDialogListener, public widget::ButtonListener {
public:
    // The values index mOptions, so both must keep the same order.
    enum class Choice { Menu, Back, Next };
    using ChoiceDelegate = base::SharedPtr<base::Delegate1<CommonDialog&, LFResultEnum>>;

    /// The keys are of the language section "GUI".
    CommonDialog(std::u16string titleKey, std::u16string textKey, std::initializer_list<Choice> choices);

    // Replaces the dialog as its own listener, so clicks then bypass the delegates. Only the
    // address is kept: the listener must outlive its use here.
    void SetDialogListener(CommonDialogListener& listener) { mDialogListener = &listener; }
    void SetDelegate(Choice choice, ChoiceDelegate delegate) { Of(choice).delegate = std::move(delegate); }

    LFResultEnum Build() override;
    LFResultEnum OnClick(widget::Button& button) override;

    LFResultEnum OnMenu(CommonDialog& /*dialog*/) override { return Invoke(Choice::Menu); }
    LFResultEnum OnBack(CommonDialog& /*dialog*/) override { return Invoke(Choice::Back); }
    LFResultEnum OnNext(CommonDialog& /*dialog*/) override { return Invoke(Choice::Next); }

private:
    struct Option {
        std::u16string_view group;
        // The handler to call on the listener when this option's button is clicked.
        LFResultEnum (CommonDialogListener::*report)(CommonDialog&);
        // Set by the constructor; Build makes buttons only for options that have it.
        bool wanted = false;
        TavrinButton button = {};
        ChoiceDelegate delegate = {};
    };

    Option& Of(Choice choice) { return mOptions[static_cast<std::size_t>(choice)]; }
    LFResultEnum AddOption(Option& option);
    LFResultEnum Invoke(Choice choice);

    std::u16string mTitleKey;
    std::u16string mTextKey;
    CommonDialogListener* mDialogListener = this;
    std::array<Option, 3> mOptions = {{{u"buttons/menu", &CommonDialogListener::OnMenu},
                                       {u"buttons/back", &CommonDialogListener::OnBack},
                                       {u"buttons/next", &CommonDialogListener::OnNext}}};
};
