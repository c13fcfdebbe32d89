/*
 * Starts a one-shot particle effect when the button enters its hover state, unless the last one
 * was too recent. The effect becomes a child layer of the button; later updates advance it and
 * drop it once its emitter has stopped.
 */
#include "Game/Shell/Widgets/MainMenuButton.h"

#include "Core/Render/Particles/ParticleSystem.h"

using render::ParticleEmitter;

LFResultEnum MainMenuButton::Init(file::ImageContainer& layout, std::u16string_view group, std::string hoverEffect) {
    mHoverEffect = std::move(hoverEffect);
    return InitFromGroup(layout, group);
}

LFResultEnum MainMenuButton::Update(float seconds) {
    LF_TRY(TavrinButton::Update(seconds));
    mSecondsSinceEffect += seconds;
    // Swept before the rest advance, so an emitter that stops in this update keeps its layer until
    // the next.
    std::erase_if(mEffects, [](const auto& effect) {
        return effect->GetEmitter()->GetState() == ParticleEmitter::State::Stopped;
    });
    for (const auto& effect : mEffects) {
        effect->GetEmitter()->Update(seconds);
    }
    return LFResultEnum::Ok;
}

LFResultEnum MainMenuButton::SetVisualState(widget::ButtonState state) {
    constexpr float kEffectCooldownSeconds = 0.5f;
    LF_TRY(TavrinButton::SetVisualState(state));
    // The count starts at 0, so a hover in the button's first half second brings no effect either.
    if (state == widget::ButtonState::Hover && mSecondsSinceEffect > kEffectCooldownSeconds) {
        SpawnEffect();
    }
    return LFResultEnum::Ok;
}

void MainMenuButton::SpawnEffect() {
    // Reset even when no emitter can be made, so that a failing effect also waits out the cooldown
    // before the next try.
    mSecondsSinceEffect = 0.0f;
    auto emitter = render::ParticleSystem::Instance().CreateEmitter(mHoverEffect);
    if (!emitter) {
        return;
    }
    emitter->SetLoopMode(ParticleEmitter::LoopMode::Once);
    emitter->SetRandomMode(true);
    emitter->SetState(ParticleEmitter::State::Playing);
    Layer::AddChild(*mEffects.emplace_back(std::make_unique<layer::ParticlesLayer>(std::move(emitter))));
}
