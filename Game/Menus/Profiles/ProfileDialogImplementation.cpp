/*
 * Fills the profiles dialog with rows and passes between them what a single row cannot settle
 * alone. Selecting one box deselects its siblings, and typing in one disables the rest until a
 * null box ends the typing. With only one row there is nothing to disable, so the end of typing
 * brings back the next button that Build hid.
 */
#include "Game/Menus/Profiles/ProfileDialogImplementation.h"

#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Shell/Game.h"
#include "Game/Shell/PlayerNames.h"

namespace {

constexpr int kFirstProfileRowOffset = 215;
constexpr int kRowCount = 4;
constexpr int kRowDistance = 120;

} // namespace

FirstProfileImpl::FirstProfileImpl(ProfilesDialog& dialog)
    : mDialog(dialog), mBox(dialog, LayerFactory::GuiText(u"Guest"), kFirstProfileRowOffset) {}

LFResultEnum FirstProfileImpl::Build() {
    mDialog.GetMenuButton().SetVisible(false);
    mDialog.GetNextButton().SetVisible(false);
    return mBox.Build();
}

void FirstProfileImpl::SetOthersEnabled(const ProfileBox* typingBox) {
    if (typingBox == nullptr) {
        mDialog.GetNextButton().SetVisible(true);
    }
}

LFResultEnum FirstProfileImpl::OnClose() {
    return Services().game->Play();
}

LFResultEnum EditProfilesImpl::Build() {
    // Pads the list with empty names, which make empty slots, and drops names past the fourth. Two
    // players give rows at offsets 0, 120, 240 and 360, the last two empty.
    std::vector<std::u16string> names = GetPlayerNames();
    names.resize(kRowCount);
    int rowOffset = 0;
    for (const std::u16string& name : names) {
        LF_TRY(mBoxes.emplace_back(std::make_unique<ProfileBox>(mDialog, name, rowOffset))->Build());
        rowOffset += kRowDistance;
    }
    return LFResultEnum::Ok;
}

void EditProfilesImpl::SelectBox(const ProfileBox& box) {
    for (const auto& each : mBoxes) {
        each->SetSelected(each.get() == &box);
    }
}

void EditProfilesImpl::SetOthersEnabled(const ProfileBox* typingBox) {
    for (const auto& each : mBoxes) {
        each->SetEnabled(typingBox == nullptr || each.get() == typingBox);
    }
}
