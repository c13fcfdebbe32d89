/*
 * Hosts the rows of player names and leaves what differs between its two modes to an
 * implementation object that it owns.
 */
#pragma once

#include "Game/Menus/Profiles/ProfileDialogImplementation.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"

class ProfilesDialog final : public TavrinDialog, public widget::ButtonListener {
public:
    enum class Mode { FirstProfile, Edit };

    explicit ProfilesDialog(Mode mode) : TavrinDialog("ProfilesDialog"), mDialogMode(mode) {}

    LFResultEnum Build() override;
    LFResultEnum OnShown() override;
    LFResultEnum Close() override;
    LFResultEnum OnAddedToManager() override;
    /* Both buttons do the same, so the sender is ignored. */
    LFResultEnum OnClick(widget::Button& /*button*/) override { return Hide(widget::Disposal::Delete); }

    ProfileDialogImplementation& GetImplementation() const { return *mImplementation; }
    TavrinButton& GetMenuButton() { return mMenuButton; }
    TavrinButton& GetNextButton() { return mNextButton; }

private:
    Mode mDialogMode;
    TavrinButton mMenuButton;
    TavrinButton mNextButton;
    /* Null until Build has run. Being the last member, it is destroyed first, while the buttons it
       reaches through the dialog still exist. */
    std::unique_ptr<ProfileDialogImplementation> mImplementation;
};
