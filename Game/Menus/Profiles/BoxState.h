/*
 * Declares the interface through which ProfileBox drives a row, and its four states. The box owns
 * one state at a time and passes selection, enabling, presses and button clicks on to it. The
 * handlers do nothing by default, so a state overrides only what it reacts to.
 */
#pragma once

// The states of a row in the profiles dialog:
//     empty -> create -> profile <-> remove -> empty,    and create -> empty when another row is chosen.

#include "Game/Menus/Profiles/ProfileBox.h"

class BoxState {
public:
    // Keeps references into the box, so a state must not outlive it.
    explicit BoxState(ProfileBox& box) : mBox(box), mParts(box.GetParts()) {}
    virtual ~BoxState() = default;

    // Static because ProfileBox also calls it before its first state exists.
    static void HideAll(ProfileBox::Parts& parts);

    virtual void Enter() = 0;
    virtual void Leave() { HideAll(mParts); }
    virtual void SetSelected(bool /*selected*/) {}
    virtual void SetEnabled(bool /*enabled*/) {}
    virtual void OnPressed() {}
    virtual void OnButtonClick(const widget::Button& /*button*/) {}

protected:
    ProfileBox& mBox;
    ProfileBox::Parts& mParts;
};

class EmptyProfileState final : public BoxState {
public:
    using BoxState::BoxState;

    void Enter() override;
    // Profile rows ignore this call, so they can still be pressed while another row is being
    // created.
    void SetEnabled(bool enabled) override { mParts.hitArea.SetHitTestEnabled(enabled); }
    void OnPressed() override;
};

class CreateProfileState final : public BoxState {
public:
    using BoxState::BoxState;

    void Enter() override;
    void Leave() override;
    void SetSelected(bool selected) override;
    void OnButtonClick(const widget::Button& button) override;
};

class ProfileState final : public BoxState {
public:
    using BoxState::BoxState;

    void Enter() override;
    void SetSelected(bool selected) override;
    void OnPressed() override;
    void OnButtonClick(const widget::Button& button) override;

private:
    void ShowSelected(bool selected);
};

class RemoveProfileState final : public BoxState {
public:
    using BoxState::BoxState;

    void Enter() override;
    void OnButtonClick(const widget::Button& button) override;
};
