#pragma once

#include "Core/Render/Buffers/VertexDeclaration.h"

#include <cstdint>

namespace render {

class VertexRegistry;

// Colours in vertices are 0xAARRGGBB.

/// For images, texts, particles and meshes.
struct SVertex2D {
    static constexpr std::uint32_t kTypeId = 0;
    static void RegisterDeclaration(VertexRegistry& registry);

    float x, y, z, w;
    std::uint32_t diffuse;
    /// The tint shader reads its weights here.
    std::uint32_t specular;
    float u, v;
};

/// For lines and filled shapes.
struct SVertexGeom {
    static constexpr std::uint32_t kTypeId = 1;
    static void RegisterDeclaration(VertexRegistry& registry);

    float x, y, z;
    std::uint32_t diffuse;
};

/// Textured and colourless; has no cache.
struct SVertexRT {
    static constexpr std::uint32_t kTypeId = 2;
    static void RegisterDeclaration(VertexRegistry& registry);

    float x, y, z, w;
    float u, v;
};

/// The registered layout of a vertex type; it lives as long as the program.
const VertexDeclaration& GetVertexDeclaration(std::uint32_t typeId);

} // namespace render
