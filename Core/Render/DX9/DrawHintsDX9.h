#pragma once

#include "Platform/Direct3D/Types.h"

namespace platform::d3d {
class Device;
}

namespace render {

/// Looks at the indexed triangle list that the device is about to draw with a built-in textured shader. Most of a
/// screen is opaque pictures at whole coordinates, which need neither blending nor filtering.
platform::d3d::DrawHints FindDrawHints(const platform::d3d::Device& device, std::uint32_t startIndex,
                                       std::uint32_t triangleCount);

} // namespace render
