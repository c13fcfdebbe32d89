/*
 * Writes a particle list as quads of four vertices each, with every particle's colour multiplied
 * by the given one.
 */
#include "Core/Render/Particles/ParticleVertices.h"

namespace render {
namespace {

std::uint32_t Multiply(std::uint32_t argb, const Color& factor) {
    const Color color = Color::FromArgb(argb);
    return Color{color.r * factor.r, color.g * factor.g, color.b * factor.b, color.a * factor.a}.ToArgb();
}

} // namespace

// The caller provides room for four vertices per particle, so a list of 10 needs 40, and the list
// may hold at most kMaxCount particles to fit the local array.
void WriteParticleVertices(const platform::particles::Emitter& emitter, const platform::particles::ParticleList& list,
                           const Color& color, SVertex2D* vertices) {
    constexpr std::uint32_t kSpecular = 0xFFFFFFFF;
    std::array<platform::particles::Quad, platform::particles::ParticleList::kMaxCount> quads;
    emitter.GetParticleVertexes(list, quads);

    // The default colour leaves particle colours as they are, which spares unpacking and repacking
    // each one.
    const bool white = color == Color{};
    for (const platform::particles::Quad& quad : std::span(quads).first(list.count)) {
        const std::uint32_t diffuse = white ? quad.color : Multiply(quad.color, color);
        for (const platform::particles::Corner& corner : quad.corners) {
            *vertices++ = {corner.x, corner.y, 0.0f, 1.0f, diffuse, kSpecular, corner.u, corner.v};
        }
    }
}

} // namespace render
