/*
 * Lays out the frame of the dialog, picks an implementation by mode and forwards the later calls
 * to it, each after the base class has succeeded. Build must come first, because the forwarding
 * uses the implementation without a null check.
 */
#include "Game/Menus/Profiles/ProfilesDialog.h"

#include "Game/Services.h"

LFResultEnum ProfilesDialog::Build() {
    LF_TRY(OpenLayout(u"profile"));
    LF_TRY(AddPictures({u"title"}));
    LF_TRY(AddButton(mMenuButton, *this, u"buttons/menu"));
    LF_TRY(AddButton(mNextButton, *this, u"buttons/next"));
    LF_TRY(AddLabel(u"profile_title", LayerFactory::GuiText(u"ProfilesTitle"), Services().fonts->large));

    // The buttons are added before this because FirstProfileImpl hides both in its own Build.
    if (mDialogMode == Mode::FirstProfile) {
        mImplementation = std::make_unique<FirstProfileImpl>(*this);
    } else {
        mImplementation = std::make_unique<EditProfilesImpl>(*this);
    }
    return mImplementation->Build();
}

LFResultEnum ProfilesDialog::OnShown() {
    LF_TRY(TavrinDialog::OnShown());
    mImplementation->OnShown();
    return LFResultEnum::Ok;
}

LFResultEnum ProfilesDialog::Close() {
    LF_TRY(TavrinDialog::Close());
    return mImplementation->OnClose();
}

LFResultEnum ProfilesDialog::OnAddedToManager() {
    LF_TRY(TavrinDialog::OnAddedToManager());
    mImplementation->OnAddedToManager();
    return LFResultEnum::Ok;
}
