#pragma once

#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/Particles/ParticleSystem.h"

/// A particle effect that stays with its layer and is switched on and off. Without an effect of its name it does
/// nothing.
class StandingEffect final : public layer::ParticlesLayer {
public:
    using Emitter = render::ParticleEmitter;

    StandingEffect(std::string_view name, Emitter::LoopMode loopMode)
        : ParticlesLayer(render::ParticleSystem::Instance().CreateEmitter(name)) {
        if (GetEmitter() != nullptr) {
            GetEmitter()->SetLoopMode(loopMode);
        }
    }

    void SetState(Emitter::State state) {
        if (GetEmitter() != nullptr) {
            GetEmitter()->SetState(state);
        }
    }

    void Update(float seconds) {
        if (GetEmitter() != nullptr) {
            GetEmitter()->Update(seconds);
        }
    }
};
