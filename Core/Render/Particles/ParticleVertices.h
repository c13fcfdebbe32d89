#pragma once

#include "Core/Render/Buffers/Vertices.h"
#include "Core/Render/Color.h"
#include "Platform/Particles/Emitter.h"

namespace render {

/// Writes four vertices for each particle of the list, with its colour multiplied by `color`.
void WriteParticleVertices(const platform::particles::Emitter& emitter, const platform::particles::ParticleList& list,
                           const Color& color, SVertex2D* vertices);

} // namespace render
