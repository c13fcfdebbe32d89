#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Layer/Layer.h"
#include "Core/Render/Particles/ParticleEmitter.h"

namespace layer {

/// Shows an emitter, which its user advances. The mouse never hits it.
class ParticlesLayer : public Layer {
public:
    explicit ParticlesLayer(base::MaybeOwned<render::ParticleEmitter> emitter = {}) : mEmitter(std::move(emitter)) {}

    /// A borrowed emitter must outlive its use here.
    void SetEmitter(base::MaybeOwned<render::ParticleEmitter> emitter);
    render::ParticleEmitter* GetEmitter() const { return mEmitter.Get(); }

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

private:
    base::MaybeOwned<render::ParticleEmitter> mEmitter;
};

} // namespace layer
