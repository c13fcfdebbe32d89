#pragma once

#include "Core/Base/Math/Rect.h"

#include <cstdint>

namespace render {

class Buffer;
class ShaderImpl;
class Texture;
class VertexBufferImpl;

enum class BlendMode : std::uint32_t { Opaque, AlphaBlend, Additive };

/// Turns logical coordinates into the device pixels of a render target.
struct TargetMapping {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

/// Everything a draw depends on but its shader's variables. All pointers borrow.
struct RenderState {
    /// Null for the back buffer.
    Texture* target = nullptr;
    TargetMapping mapping;
    ShaderImpl* shader = nullptr;
    VertexBufferImpl* vertexBuffer = nullptr;
    Buffer* indexBuffer = nullptr;
    BlendMode blendMode = BlendMode::Opaque;
    bool scissorEnabled = false;
    /// In logical units.
    math::Rect scissorRect;
    bool depthEnabled = false;
    bool depthWrite = true;
};

} // namespace render
