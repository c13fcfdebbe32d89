#pragma once

#include "Core/Gui/GameControl.h"
#include "Core/Widget/ButtonMediator.h"

/// Per second; shared by every button of the game.
struct ButtonSpeeds {
    static ButtonSpeeds& Shared();

    float hover = 3.0f;
    float press = 5.0f;
};

/// What the game's buttons have in common: they are their own picture, widget and mediator, follow the pointer with a
/// hover and a press value from 0 to 1, and shrink a little when pressed.
class AnimatedButton : public gui::GameControl, public widget::Button, public widget::ButtonMediator {
public:
    LFResultEnum Update(float seconds) override;

protected:
    explicit AnimatedButton(std::size_t itemCount) : GameControl(itemCount) {}

    /// Ties the three parts together, after which items can be loaded from the layout.
    LFResultEnum AttachLayout(file::ImageContainer* layout);
    /// Centres the button on its items and lays the extra picture, usually a shadow, beneath them.
    LFResultEnum FinishItems(std::u16string_view extraPicture);

    /// What shrinks under a press.
    virtual layer::Layer& GetPressedLayer() { return *this; }
    /// Fades from the normal picture to the highlighted one.
    void ShowHover(layer::Layer& normal, layer::Layer& highlighted) const;

    float GetHover() const { return mHoverValue; }
    /// The picture under the highlighted one goes only when that all but covers it.
    float GetUnhighlightedAlpha() const;
    /// Lets the picture of the state take the mouse, so that the hover holds over all of the highlighted one.
    static void ChooseHitPicture(widget::ButtonState state, layer::Layer& normal, layer::Layer& highlighted);

private:
    float mHoverValue = 0.0f;
    float mPressValue = 0.0f;
};
