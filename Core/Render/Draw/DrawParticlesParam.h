#pragma once

#include "Core/Base/Result.h"

#include <cstdint>

namespace math {
struct AABB;
}

namespace render {

class DrawParam;
class Graphics;
class ParticleEmitter;

/// What a particle draw can report; each is optional.
struct ParticleOutputs {
    std::uint32_t* count = nullptr;
    /// Around the particles before and after the parameter's transform.
    math::AABB* boxBefore = nullptr;
    math::AABB* boxAfter = nullptr;
};

class DrawParticlesParam {
public:
    DrawParticlesParam(Graphics& graphics, ParticleEmitter& emitter) : mGraphics(&graphics), mEmitter(&emitter) {}

    ParticleOutputs outputs;

protected:
    LFResultEnum Draw(const DrawParam& param) const;

private:
    Graphics* mGraphics;
    ParticleEmitter* mEmitter;
};

} // namespace render
