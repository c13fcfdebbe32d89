#pragma once

#include "Core/Layer/ParticlesLayer.h"
#include "Game/Shell/Widgets/TavrinButton.h"

/// A button that greets the pointer with a burst of particles.
class MainMenuButton final : public TavrinButton {
public:
    LFResultEnum Init(file::ImageContainer& layout, std::u16string_view group, std::string hoverEffect);

    LFResultEnum Update(float seconds) override;
    LFResultEnum SetVisualState(widget::ButtonState state) override;

private:
    void SpawnEffect();

    std::string mHoverEffect;
    float mSecondsSinceEffect = 0.0f;
    std::vector<std::unique_ptr<layer::ParticlesLayer>> mEffects;
};
