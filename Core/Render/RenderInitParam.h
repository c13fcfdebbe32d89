#pragma once

#include "Core/Base/Math/Matrix4.h"
#include "Core/Render/RenderState.h"

#include <cstdint>

namespace render {

/// The back buffer that the renderer is to make.
struct RenderInitParam {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool windowed = true;
    /// One logical unit is one pixel; otherwise `projection` is used.
    bool useDefaultProjection = true;
    math::Matrix4 projection;
    TargetMapping mapping;
};

} // namespace render
