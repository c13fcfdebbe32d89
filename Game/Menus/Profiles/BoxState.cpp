/*
 * Implements what a row of the profiles dialog shows and does in each of its states. Leave hides
 * every part, so an Enter names only the parts that its state needs. Handlers change the row
 * through ProfileBox and reach the other rows through GetRows. Switching the state destroys the
 * object whose handler is running, so the switch is the last thing a handler does.
 */
#include "Game/Menus/Profiles/BoxState.h"

#include "Core/Base/StringFormat.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/Profiles.h"
#include "Core/File/XmlFile.h"
#include "Game/Level/Tables/LevelInfo.h"
#include "Game/Menus/Profiles/ProfileDialogImplementation.h"
#include "Game/Shell/Game.h"

namespace {

void SetVisible(std::initializer_list<layer::Layer*> layers, bool visible) {
    for (layer::Layer* layer : layers) {
        layer->SetVisible(visible);
    }
}

void Show(std::initializer_list<layer::Layer*> layers) {
    SetVisible(layers, true);
}

std::u16string StarsText(std::u16string_view profileName) {
    constexpr int kAllStars = kLevelCount * kMaxStars;
    // XMLHandle carries a null through the chain, so a missing profile or GameProfile element is
    // not dereferenced here.
    tinyxml2::XMLHandle profile(file::Profiles::Instance().FindProfile(profileName));
    int stars = 0;
    for (const tinyxml2::XMLElement& level :
         file::Children(profile.FirstChildElement("GameProfile").ToElement(), "Level")) {
        // A level counts for 0 to kMaxStars whatever its attribute says. The sum is capped again
        // below, because the file may hold more Level elements than the game has levels.
        stars += std::clamp(base::StringToInt(file::AttributeText(level, "stars")), 0, kMaxStars);
    }
    return base::Format(u"%d/%d", std::min(stars, kAllStars), kAllStars);
}

} // namespace

// Dereferences the parts, so all of them must have been built.
void BoxState::HideAll(ProfileBox::Parts& parts) {
    SetVisible({&parts.hitArea, &*parts.emptyPlate, &*parts.selectedPlate, &*parts.plate, &*parts.star, &*parts.name,
                &*parts.emptyHint, &*parts.typeHint, &*parts.removeQuestion, &*parts.starCount, &parts.done,
                &parts.remove, &parts.confirm, &parts.cancel},
               false);
    // EmptyProfileState::SetEnabled may have switched this off, and the next state must not
    // inherit that.
    parts.hitArea.SetHitTestEnabled(true);
    parts.lineEdit->SetHidden(true);
}

void EmptyProfileState::Enter() {
    Show({&mParts.hitArea, &*mParts.emptyPlate, &*mParts.emptyHint});
}

void EmptyProfileState::OnPressed() {
    mBox.GetRows().SelectBox(mBox);
    mBox.GetRows().SetOthersEnabled(&mBox);
    // Destroys this state, so no member may be used after it.
    mBox.SetCreateState();
}

void CreateProfileState::Enter() {
    Show({&*mParts.typeHint, &mParts.done});
    // Also marks the text as changed, so the next update of the field checks the name and shows or
    // hides the done button.
    mParts.lineEdit->SetText(MakeDefaultProfileName());
    mParts.lineEdit->SetHidden(false);
    mBox.FocusLineEdit();
}

void CreateProfileState::Leave() {
    BoxState::Leave();
    mBox.RestoreFocus();
}

void CreateProfileState::SetSelected(bool selected) {
    if (!selected) {
        // Comes before the change of state, which destroys this object. It also lets the other
        // empty rows be pressed again.
        mBox.GetRows().SetOthersEnabled(nullptr);
        mBox.SetEmptyState();
    }
}

void CreateProfileState::OnButtonClick(const widget::Button& button) {
    // The name may have changed while the button was held down.
    if (&button == &mParts.done && mBox.IsTypedNameAcceptable()) {
        // Makes the new profile the current one, which is what lets ProfileState::Enter show the
        // row as selected.
        mBox.SetProfileName(mParts.lineEdit->GetText());
        mBox.GetRows().SelectBox(mBox);
        mBox.GetRows().SetOthersEnabled(nullptr);
        mBox.SetProfileState();
    }
}

void ProfileState::Enter() {
    mParts.starCount->SetText(StarsText(mBox.GetProfileName()));
    Show({&mParts.hitArea, &*mParts.star, &*mParts.name, &*mParts.starCount, &mParts.remove});
    ShowSelected(mBox.GetProfileName() == file::Profiles::Instance().GetCurrentProfileName());
}

void ProfileState::SetSelected(bool selected) {
    ShowSelected(selected);
    file::Profiles& profiles = file::Profiles::Instance();
    // Selecting the row of the current player again does not reload the player.
    if (selected && mBox.GetProfileName() != profiles.GetCurrentProfileName()) {
        profiles.SelectProfile(mBox.GetProfileName());
        Services().game->LoadCurrentPlayer();
    }
}

void ProfileState::OnPressed() {
    mBox.GetRows().SelectBox(mBox);
}

void ProfileState::OnButtonClick(const widget::Button& button) {
    if (&button == &mParts.remove) {
        mBox.SetRemoveState();
    }
}

void ProfileState::ShowSelected(bool selected) {
    mParts.selectedPlate->SetVisible(selected);
    mParts.plate->SetVisible(!selected);
    mParts.name->SetFont(selected ? Services().fonts->medium : Services().fonts->small);
}

void RemoveProfileState::Enter() {
    // The question replaces the name. The star count still has the text from ProfileState::Enter,
    // the state that leads here.
    Show({&*mParts.plate, &*mParts.star, &*mParts.removeQuestion, &*mParts.starCount, &mParts.confirm, &mParts.cancel});
}

void RemoveProfileState::OnButtonClick(const widget::Button& button) {
    if (&button == &mParts.confirm) {
        mBox.DeleteProfile();
        mBox.SetEmptyState();
    } else if (&button == &mParts.cancel) {
        mBox.SetProfileState();
    }
}
