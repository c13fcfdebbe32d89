#pragma once

#include "Game/Menus/Profiles/ProfileBox.h"

/// What the two modes of the profiles dialog do differently. It owns the rows.
class ProfileDialogImplementation {
public:
    virtual ~ProfileDialogImplementation() = default;

    virtual LFResultEnum Build() = 0;
    virtual void SelectBox(const ProfileBox& /*box*/) {}
    /// Disables the rows besides the one in which a name is being typed; null when the typing is over.
    virtual void SetOthersEnabled(const ProfileBox* typingBox) = 0;
    virtual void OnShown() {}
    virtual LFResultEnum OnClose() { return LFResultEnum::Ok; }
    virtual void OnAddedToManager() {}
};

/// One row that asks for a name at once. When the dialog closes, play goes on.
class FirstProfileImpl final : public ProfileDialogImplementation {
public:
    explicit FirstProfileImpl(ProfilesDialog& dialog);

    LFResultEnum Build() override;
    void SetOthersEnabled(const ProfileBox* typingBox) override;
    LFResultEnum OnClose() override;
    void OnAddedToManager() override { mBox.SetCreateState(); }

private:
    ProfilesDialog& mDialog;
    ProfileBox mBox;
};

/// Four rows in which players are made, chosen and removed.
class EditProfilesImpl final : public ProfileDialogImplementation {
public:
    explicit EditProfilesImpl(ProfilesDialog& dialog) : mDialog(dialog) {}

    LFResultEnum Build() override;
    void SelectBox(const ProfileBox& box) override;
    void SetOthersEnabled(const ProfileBox* typingBox) override;

private:
    ProfilesDialog& mDialog;
    std::vector<std::unique_ptr<ProfileBox>> mBoxes;
};
