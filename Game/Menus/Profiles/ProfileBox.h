#pragma once

#include "Core/Layer/RectHitLayer.h"
#include "Game/Menus/Profiles/LineEdit.h"
#include "Game/Shell/Widgets/TavrinButton.h"

class BoxState;
class ProfileDialogImplementation;
class ProfilesDialog;

/// The name proposed for a new profile; no profile bears it.
std::u16string MakeDefaultProfileName();

/// One row of the profiles dialog. Its state decides which of its parts show and what input does.
class ProfileBox final : public widget::ButtonListener, public layer::HitTestListener, public LineEditListener {
public:
    struct Parts {
        layer::RectHitLayer hitArea;
        LayerFactory::CreatedImage emptyPlate, selectedPlate, plate, star;
        LayerFactory::CreatedText name, emptyHint, typeHint, removeQuestion, starCount;
        std::unique_ptr<LineEdit> lineEdit;
        TavrinButton done, remove, confirm, cancel;
    };

    /// An empty name makes an empty slot.
    ProfileBox(ProfilesDialog& dialog, std::u16string name, int rowOffset);
    ~ProfileBox() override;

    LFResultEnum Build();

    void SetSelected(bool selected);
    void SetEnabled(bool enabled);

    /// Each deletes the present state: a state that calls one must return at once.
    void SetEmptyState();
    void SetCreateState();
    void SetProfileState();
    void SetRemoveState();

    /// Whether the typed name is neither blank nor another profile's.
    bool IsTypedNameAcceptable() const;
    /// Makes a profile of that name, with no progress, and selects it.
    void SetProfileName(std::u16string name);
    void DeleteProfile();
    void FocusLineEdit();
    void RestoreFocus();

    const std::u16string& GetProfileName() const { return mName; }
    Parts& GetParts() { return mParts; }
    ProfileDialogImplementation& GetRows() const;

private:
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseUp(const math::Vector3& point, input::MouseButton button) override;
    void OnTextChanged(LineEdit& edit) override;

    LFResultEnum BuildPictures(file::ImageContainer& layout);
    LFResultEnum BuildLineEdit(file::ImageContainer& layout);
    LFResultEnum BuildTexts(const file::ImageContainer& layout);
    LFResultEnum BuildButtons(file::ImageContainer& layout);
    void SetState(std::unique_ptr<BoxState> state);

    ProfilesDialog& mDialog;
    std::u16string mName;
    /// Carries every part down to the row's place.
    layer::Layer mRow;
    Parts mParts;
    std::unique_ptr<BoxState> mState;
    base::WatchPtr<widget::Widget> mFormerFocus;
    bool mPressed = false;
};
