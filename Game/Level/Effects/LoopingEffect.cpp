/*
 * Steers a running effect through a pointer that goes null when the effect is deleted, so moving
 * and stopping test it first. Stopping also clears it, which leaves the destructor or a second
 * stop with nothing to do.
 */
#include "Game/Level/Effects/LoopingEffect.h"

#include "Core/Layer/ParticlesLayer.h"

using render::ParticleEmitter;

LoopingEffect::LoopingEffect(layer::ParticlesLayer* layer) : mLayer(layer) {}

LoopingEffect::LoopingEffect(LoopingEffect&& other) noexcept : mLayer(other.mLayer.Get()) {
    // Emptied so that the source's destructor does not interrupt the effect that has just changed
    // hands.
    other.mLayer = nullptr;
}

LoopingEffect& LoopingEffect::operator=(LoopingEffect&& other) noexcept {
    if (this != &other) {
        Interrupt();
        mLayer = other.mLayer;
        other.mLayer = nullptr;
    }
    return *this;
}

void LoopingEffect::MoveTo(const math::Vector3& position) {
    if (mLayer) {
        mLayer->GetEmitter()->SetPosition(position.x, position.y);
    }
}

void LoopingEffect::StopLooping() {
    if (mLayer) {
        mLayer->GetEmitter()->SetLoopMode(ParticleEmitter::LoopMode::Once);
        mLayer = nullptr;
    }
}

void LoopingEffect::Interrupt() {
    if (mLayer) {
        mLayer->GetEmitter()->SetState(ParticleEmitter::State::Interrupting);
        StopLooping();
    }
}
