// The navigator's openers of the dialogs that are no part of the campaign.

#include "Game/Menus/IngameDialog.h"
#include "Game/Menus/OptionsDialog.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/Game.h"

LFResultEnum DialogNavigator::OpenOptions(TavrinDialog* current) {
    return Open(std::make_unique<OptionsDialog>(), current);
}

LFResultEnum DialogNavigator::OpenFirstProfile(TavrinDialog* current) {
    // The same class as in OpenProfiles; only the mode tells the first profile from later editing.
    return Open(std::make_unique<ProfilesDialog>(ProfilesDialog::Mode::FirstProfile), current);
}

LFResultEnum DialogNavigator::OpenProfiles(TavrinDialog* current) {
    return Open(std::make_unique<ProfilesDialog>(ProfilesDialog::Mode::Edit), current);
}

LFResultEnum DialogNavigator::OpenIngameMenu(IngameDialogListener* listener, TavrinDialog* current) {
    return Open(std::make_unique<IngameDialog>(listener), current);
}

// Next means leaving the game and Menu means staying: the delegates below decide this, not the
// names of the choices. They must be set while the dialog is still held here, before it moves into
// Open.
LFResultEnum DialogNavigator::OpenExitConfirm(TavrinDialog* current) {
    using Choice = CommonDialog::Choice;
    auto dialog = std::make_unique<CommonDialog>(u"ExitTitle", u"ExitText",
                                                 std::initializer_list<Choice>{Choice::Menu, Choice::Next});
    dialog->SetDelegate(Choice::Next, base::MakeDelegate(&ConfirmExit));
    dialog->SetDelegate(Choice::Menu, base::MakeDelegate(&CancelExit));
    dialog->SetName("Exit");
    return Open(std::move(dialog), current);
}

// Asks the game to finish and leaves the dialog as it is.
LFResultEnum DialogNavigator::ConfirmExit(CommonDialog& /*dialog*/) {
    Services().game->Finish();
    return LFResultEnum::Ok;
}

// Staying removes the dialog for good; the next OpenExitConfirm builds a new one.
LFResultEnum DialogNavigator::CancelExit(CommonDialog& dialog) {
    return dialog.Hide(widget::Disposal::Delete);
}
