/*
 * Hands the draw to the emitter, together with the parameter and the requested outputs.
 */
#include "Core/Render/Draw/DrawParticlesParam.h"

#include "Core/Render/Particles/ParticleEmitter.h"

namespace render {

LFResultEnum DrawParticlesParam::Draw(const DrawParam& param) const {
    return mEmitter->Render(*mGraphics, param, outputs);
}

} // namespace render
