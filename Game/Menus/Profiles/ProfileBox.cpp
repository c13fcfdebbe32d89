/*
 * Builds one row of the profiles dialog and carries out what its states ask for. Build creates all
 * parts once, under a common row layer, and the states then only show and hide them. Mouse and
 * button events go to the current state, which calls back to change the state, create or delete
 * the profile, or move the keyboard focus. An empty mName means that the row has no profile.
 */
#include "Game/Menus/Profiles/ProfileBox.h"

#include "Core/Base/StringFormat.h"
#include "Core/File/Profiles.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Menus/Profiles/BoxState.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Shell/Game.h"

#include <algorithm>
#include <utility>

using LayerFactory::GuiText;

std::u16string MakeDefaultProfileName() {
    const file::Profiles& profiles = file::Profiles::Instance();
    const std::u16string guest = GuiText(u"Guest");
    const std::vector<std::u16string> names = profiles.GetProfileNames();
    // Starts at the count of names with this prefix to skip numbers that are probably taken; the
    // loop then makes sure. If the prefix is "Guest", no such names give "Guest", while "Guest"
    // and "Guest1" give "Guest2". "Guest1" alone gives a count of 1, which is taken, and so
    // "Guest2" as well.
    auto number =
        std::count_if(names.begin(), names.end(), [&](const std::u16string& name) { return name.starts_with(guest); });
    for (;; ++number) {
        std::u16string name = number == 0 ? guest : base::Format(u"%s%d", guest, number);
        if (profiles.FindProfile(name) == nullptr) {
            return name;
        }
    }
}

ProfileBox::ProfileBox(ProfilesDialog& dialog, std::u16string name, int rowOffset)
    : mDialog(dialog), mName(std::move(name)) {
    mRow.SetY(rowOffset);
    dialog.GetLayer()->AddChild(mRow);
}

// Defined here because deleting the state needs the complete BoxState, which the header cannot
// include: BoxState.h itself includes ProfileBox.h.
ProfileBox::~ProfileBox() = default;

LFResultEnum ProfileBox::Build() {
    file::ImageContainer& layout = *mDialog.GetLayout();
    mRow.AddChild(mParts.hitArea);
    LF_TRY(BuildPictures(layout));
    LF_TRY(BuildLineEdit(layout));
    LF_TRY(BuildTexts(layout));
    LF_TRY(BuildButtons(layout));
    mParts.hitArea.SetRect(mParts.emptyPlate.GetRect());
    mParts.hitArea.SetHitTestListener(this);

    // Runs after the builders, since it dereferences their parts. The first state has no
    // predecessor whose Leave would hide everything.
    BoxState::HideAll(mParts);
    if (mName.empty()) {
        SetEmptyState();
    } else {
        SetProfileState();
    }
    return LFResultEnum::Ok;
}

LFResultEnum ProfileBox::BuildPictures(file::ImageContainer& layout) {
    const std::pair<LayerFactory::CreatedImage*, std::u16string_view> pictures[] = {
        {&mParts.emptyPlate, u"profiles/profile2"},
        {&mParts.selectedPlate, u"profiles/profile_ac"},
        {&mParts.plate, u"profiles/profile1"},
        {&mParts.star, u"profiles/stars"},
    };
    for (const auto& [picture, name] : pictures) {
        LF_TRY(LayerFactory::CreateImage(layout, name, &mRow, *picture));
        // The plates cover the row, and presses are meant for the hit area.
        picture->layer->SetHitTestEnabled(false);
    }
    return LFResultEnum::Ok;
}

LFResultEnum ProfileBox::BuildLineEdit(file::ImageContainer& layout) {
    LayerFactory::CreatedImage box;
    LayerFactory::CreatedText text;
    // The field gets its own copy of the plate picture, with no parent yet; AddChildWithLayer
    // below puts it into the row.
    LF_TRY(LayerFactory::CreateImage(layout, u"profiles/profile1", nullptr, box));
    LF_TRY(LayerFactory::CreateText(layout, u"profiles/player_name", u"", nullptr, text));
    mParts.lineEdit = std::make_unique<LineEdit>(*this, std::move(box), std::move(text));
    return mDialog.AddChildWithLayer(*mParts.lineEdit, &mRow);
}

LFResultEnum ProfileBox::BuildTexts(const file::ImageContainer& layout) {
    const struct {
        // A reference, so the loop below creates each text directly in mParts.
        LayerFactory::CreatedText& created;
        std::u16string_view box;
        std::u16string text;
    } texts[] = {
        {mParts.name, u"profiles/player_name", mName},
        {mParts.emptyHint, u"profiles/empty", GuiText(u"EmptyProfile")},
        {mParts.typeHint, u"profiles/type_name", GuiText(u"TypeName")},
        {mParts.removeQuestion, u"profiles/delete_profile", GuiText(u"RemoveProfile")},
        {mParts.starCount, u"profiles/123_160", u""},
    };
    for (const auto& [created, box, text] : texts) {
        LF_TRY(LayerFactory::CreateText(layout, box, text, &mRow, created));
        LayerFactory::CenterText(*created, created.info.rect);
    }
    return LFResultEnum::Ok;
}

LFResultEnum ProfileBox::BuildButtons(file::ImageContainer& layout) {
    const std::pair<TavrinButton*, std::u16string_view> buttons[] = {
        {&mParts.done, u"profiles/done"},
        {&mParts.remove, u"profiles/del"},
        {&mParts.confirm, u"profiles/done"},
        {&mParts.cancel, u"profiles/del"},
    };
    for (const auto& [button, group] : buttons) {
        LF_TRY(button->InitFromGroup(layout, group));
        button->SetButtonListener(this);
        LF_TRY(mDialog.AddChildWithLayer(*button, &mRow));
    }
    // Confirm is made from the same group as done and would lie in the same place, so it is moved
    // to the centre of a layer of its own.
    base::ImageInfo confirmPlace;
    LF_TRY(LayerFactory::FindLayer(layout, u"profiles/done/delete_but", confirmPlace));
    mParts.confirm.SetPosition(LayerFactory::WholeCenter(confirmPlace.rect));
    return LFResultEnum::Ok;
}

void ProfileBox::SetSelected(bool selected) {
    mState->SetSelected(selected);
}

void ProfileBox::SetEnabled(bool enabled) {
    mState->SetEnabled(enabled);
}

void ProfileBox::SetEmptyState() {
    SetState(std::make_unique<EmptyProfileState>(*this));
}

void ProfileBox::SetCreateState() {
    SetState(std::make_unique<CreateProfileState>(*this));
}

void ProfileBox::SetProfileState() {
    SetState(std::make_unique<ProfileState>(*this));
}

void ProfileBox::SetRemoveState() {
    SetState(std::make_unique<RemoveProfileState>(*this));
}

// Leave has to come before Enter, or it would hide what the new state has just shown. The
// assignment deletes the old state, often while its own handler is still on the stack, so that
// handler must return without touching its members.
void ProfileBox::SetState(std::unique_ptr<BoxState> state) {
    if (mState) {
        mState->Leave();
    }
    mState = std::move(state);
    mState->Enter();
}

// Refuses an empty name, one of spaces only, and one that a profile already has, since profiles
// are looked up by name.
bool ProfileBox::IsTypedNameAcceptable() const {
    const std::u16string& name = mParts.lineEdit->GetText();
    return name.find_first_not_of(u' ') != std::u16string::npos &&
           file::Profiles::Instance().FindProfile(name) == nullptr;
}

void ProfileBox::SetProfileName(std::u16string name) {
    mName = std::move(name);
    mParts.name->SetText(mName);
    // The new profile is selected before the reset and the save, so that the blank progress goes
    // to it and not to the player before.
    file::Profiles::Instance().SelectProfile(mName);
    Services().progress->Reset();
    IgnoreResult(Services().progress->Save());
}

void ProfileBox::DeleteProfile() {
    file::Profiles& profiles = file::Profiles::Instance();
    // Has to be read before the deletion, which changes the current profile and empties mName.
    const bool wasCurrent = profiles.GetCurrentProfileName() == mName;
    // The exchange hands over the old name and leaves the row without one in a single step.
    profiles.DeleteProfile(std::exchange(mName, {}));
    IgnoreResult(profiles.Save());
    if (wasCurrent) {
        Services().game->LoadCurrentPlayer();
    }
}

void ProfileBox::FocusLineEdit() {
    // Remembered so that RestoreFocus can give the keys back when the create state is left.
    mFormerFocus = mDialog.GetFocusWidget();
    mDialog.SetFocusWidget(mParts.lineEdit.get());
}

void ProfileBox::RestoreFocus() {
    mDialog.SetFocusWidget(mFormerFocus.Get());
}

ProfileDialogImplementation& ProfileBox::GetRows() const {
    return mDialog.GetImplementation();
}

LFResultEnum ProfileBox::OnClick(widget::Button& button) {
    mState->OnButtonClick(button);
    return LFResultEnum::Ok;
}

LFResultEnum ProfileBox::OnMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    // A press counts only if the dialog is enabled both when the button goes down and when it
    // comes up.
    mPressed = !mDialog.IsDisabled();
    return LFResultEnum::Ok;
}

LFResultEnum ProfileBox::OnMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    // The exchange stands first so that the flag is cleared even when the dialog has been disabled
    // in the meantime; a later release cannot then complete an old press.
    if (std::exchange(mPressed, false) && !mDialog.IsDisabled()) {
        mState->OnPressed();
    }
    return LFResultEnum::Ok;
}

void ProfileBox::OnTextChanged(LineEdit& edit) {
    // The field reports changes from its update, which may come after the row has left the create
    // state. The visibility check then keeps the done button hidden.
    mParts.done.SetVisible(edit.GetLayer()->IsVisible() && IsTypedNameAcceptable());
}
