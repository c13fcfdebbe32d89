/*
 * Builds a message dialog from two text keys and the requested buttons, and passes each click on.
 * A click finds its option by the button's address and calls that option's handler on the
 * listener. By default this is the dialog itself, whose handlers go through Invoke to the
 * delegate.
 */
#include "Game/Shell/Dialogs/CommonDialog.h"

#include "Core/File/Path.h"
#include "Game/Services.h"

CommonDialog::CommonDialog(std::u16string titleKey, std::u16string textKey, std::initializer_list<Choice> choices)
    : TavrinDialog("Common"), mTitleKey(std::move(titleKey)), mTextKey(std::move(textKey)) {
    for (const Choice choice : choices) {
        // Repeating a choice changes nothing, and the order of the list does not matter: Build
        // follows mOptions.
        Of(choice).wanted = true;
    }
}

LFResultEnum CommonDialog::Build() {
    const layer::FontHandle& font = Services().fonts->large;
    LF_TRY(OpenLayout(u"dialog"));
    LF_TRY(AddPictures({u"title"}));
    LF_TRY(AddCenteredGuiText(u"defolt_menu/def_title", mTitleKey, font));
    LF_TRY(AddBoxGuiText(u"defolt_menu/def_txt", mTextKey, font, render::TextAlignment::Center));
    for (Option& option : mOptions) {
        if (option.wanted) {
            LF_TRY(AddOption(option));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum CommonDialog::AddOption(Option& option) {
    // This layout has no shadows: the highlighted picture serves as the extra one too.
    const std::u16string highlighted = file::Join(option.group, u"/ac");
    LF_TRY(option.button.InitFromLayers(*GetLayout(), file::Join(option.group, u"/in"), highlighted, highlighted));
    option.button.SetButtonListener(this);
    return AddChild(option.button);
}

LFResultEnum CommonDialog::OnClick(widget::Button& button) {
    for (const Option& option : mOptions) {
        if (&option.button == &button) {
            // The member pointer names a virtual function, so the listener's override runs.
            return (mDialogListener->*option.report)(*this);
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum CommonDialog::Invoke(Choice choice) {
    const ChoiceDelegate& delegate = Of(choice).delegate;
    // A choice without a delegate does nothing and succeeds.
    return delegate ? delegate->Invoke(*this) : LFResultEnum::Ok;
}
