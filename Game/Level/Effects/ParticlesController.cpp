/*
 * Creates emitters by name, advances them and removes them when they stop or their time is up.
 * PlayTimed and PlayLooping both start with Play and then adjust the emitter or the new entry.
 * Update retires entries through Remove, which may call back into code that plays more effects.
 */
#include "Game/Level/Effects/ParticlesController.h"

#include "Core/Base/StringUtils.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/Particles/ParticleSystem.h"

using render::ParticleEmitter;

ParticlesController::ParticlesController() {
    SetHitTestEnabled(false);
}

ParticlesController::~ParticlesController() = default;

layer::ParticlesLayer* ParticlesController::Play(std::string_view name, const math::Vector3& position) {
    std::unique_ptr<ParticleEmitter> emitter = render::ParticleSystem::Instance().CreateEmitter(name);
    if (!emitter) {
        return nullptr;
    }
    emitter->SetPosition(position.x, position.y, ParticleEmitter::PositionMode::MoveParticles);
    emitter->SetState(ParticleEmitter::State::Playing);
    ParticleEntry& entry = mEntries.emplace_back();
    entry.layer = std::make_unique<layer::ParticlesLayer>(std::move(emitter));
    AddChild(*entry.layer);
    return entry.layer.get();
}

layer::ParticlesLayer* ParticlesController::Play(std::u16string_view name, const math::Vector3& position) {
    return Play(base::WideToString(name), position);
}

layer::ParticlesLayer* ParticlesController::PlayTimed(std::string_view name, const math::Vector3& position,
                                                      Timing timing) {
    layer::ParticlesLayer* effect = Play(name, position);
    if (effect != nullptr) {
        // The warm-up advances the emitter but not the entry's elapsed time. With a warm-up of 2
        // and a duration of 3, the emitter has run for 5 seconds at expiry.
        if (timing.warmUpSeconds != 0.0f) {
            effect->GetEmitter()->Update(timing.warmUpSeconds);
        }
        // Play has just appended this effect, so it is the last entry. After a failed Play the
        // last entry would be another effect, or none.
        mEntries.back().timing = std::move(timing);
    }
    return effect;
}

LoopingEffect ParticlesController::PlayLooping(std::string_view name, const math::Vector3& position) {
    layer::ParticlesLayer* effect = Play(name, position);
    if (effect != nullptr) {
        effect->GetEmitter()->SetRandomMode(true);
        effect->GetEmitter()->SetLoopMode(ParticleEmitter::LoopMode::Loop);
    }
    return LoopingEffect(effect);
}

void ParticlesController::ForgetCallbacks(const void* object) {
    for (ParticleEntry& entry : mEntries) {
        // Matches the object that the delegate is bound to. Only the callback is dropped; the
        // effect plays on.
        if (entry.timing && entry.timing->finished && entry.timing->finished->GetObject() == object) {
            entry.timing->finished.Release();
        }
    }
}

LFResultEnum ParticlesController::Update(float dt) {
    // Goes by index because Remove erases from the vector and its callback may append to it.
    // Neither reference may be used after Remove, so both branches leave the body at once.
    for (std::size_t index = 0; index < mEntries.size();) {
        ParticleEntry& entry = mEntries[index];
        ParticleEmitter& emitter = *entry.layer->GetEmitter();
        emitter.Update(dt);
        entry.elapsedSeconds += dt;
        const bool expired = entry.timing && entry.elapsedSeconds >= entry.timing->durationSeconds;
        if (expired && entry.timing->expiry == Expiry::StopPass) {
            Remove(index);
            break;
        }
        if (emitter.GetState() == ParticleEmitter::State::Stopped) {
            Remove(index);
            continue;
        }
        // The entry stays until its emitter reports Stopped, so the finished callback waits for
        // the last particles.
        if (expired) {
            emitter.SetState(ParticleEmitter::State::Interrupting);
        }
        ++index;
    }
    return LFResultEnum::Ok;
}

// The entry leaves the list before its callback runs, because that may start further effects.
void ParticlesController::Remove(std::size_t index) {
    // This local keeps the layer alive during the callback and deletes it on return, so the
    // callback must not keep the reference.
    const ParticleEntry entry = std::move(mEntries[index]);
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(index));
    if (entry.timing && entry.timing->finished) {
        entry.timing->finished->Invoke(*entry.layer);
    }
}
