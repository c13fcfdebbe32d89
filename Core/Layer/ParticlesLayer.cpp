/*
 * Draws an emitter's particles with alpha blending inside a DrawScope for this layer; without an
 * emitter, drawing succeeds and does nothing.
 */
#include "Core/Layer/ParticlesLayer.h"

#include "Core/Layer/DrawScope.h"

namespace layer {

void ParticlesLayer::SetEmitter(base::MaybeOwned<render::ParticleEmitter> emitter) {
    mEmitter.Replace(std::move(emitter));
}

LFResultEnum ParticlesLayer::DrawSelf(render::Graphics& graphics) {
    if (mEmitter) {
        const DrawScope scope(graphics, *this);
        graphics.SetBlendMode(render::BlendMode::AlphaBlend);
        graphics.DrawParticles(*mEmitter);
    }
    return LFResultEnum::Ok;
}

} // namespace layer
