#pragma once

#include "Core/Render/Buffers/Vertices.h"

#include <cstdint>
#include <span>

namespace render {

/// A borrowed triangle list; the indices count from its own first vertex.
struct Mesh {
    std::span<const SVertex2D> vertices;
    std::span<const std::uint32_t> indices;
};

} // namespace render
