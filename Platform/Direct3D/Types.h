#pragma once

#include "Platform/Win32/Window.h"

#include <cstdint>

namespace platform::d3d {

enum class Status {
    Ok,
    DeviceLost,
    DeviceNotReset,
    DriverInternalError,
    InvalidCall,
    OutOfVideoMemory,
    OutOfMemory,
    NotAvailable,
};

enum class Format { A8R8G8B8, X8R8G8B8, Dxt1, Dxt3, Dxt5, D24S8, Index16, Index32 };

/// Static resources are managed and outlive a reset. The others live in the default pool, which must be empty before
/// the device can be reset.
enum class Usage { Static, Dynamic, RenderTarget };

enum class PrimitiveType { PointList, LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };

enum class ShaderStage { Vertex, Pixel };

enum class VertexProcessing { Hardware, Software };

enum class SwapEffect { Discard, Flip };

enum class RenderStateType {
    ZEnable,
    ZWriteEnable,
    CullMode,
    AlphaBlendEnable,
    SrcBlend,
    DestBlend,
    SeparateAlphaBlendEnable,
    SrcBlendAlpha,
    DestBlendAlpha,
    ScissorTestEnable,
    ColorVertex,
    AmbientMaterialSource,
    SpecularMaterialSource,
    Count,
};
enum class Blend { Zero, One, SrcAlpha, InvSrcAlpha };
enum class Cull { None, Clockwise, CounterClockwise };
enum class MaterialSource { Material, Color1, Color2 };

enum class SamplerStateType { MinFilter, MagFilter, MipFilter, AddressU, AddressV, Count };
enum class TextureFilter { Point, Linear, Anisotropic };
enum class TextureAddress { Wrap, Clamp };

/// The fixed-function texture stage, which has no say while a pixel shader is set.
enum class TextureStageStateType { ColorOp, ColorArg1, ColorArg2, AlphaOp, AlphaArg1, AlphaArg2, Count };
enum class TextureOp { Disable, SelectArg1, Modulate };
enum class TextureArg { Diffuse, Texture };

constexpr uint32_t kClearTarget = 1;
constexpr uint32_t kClearDepth = 2;
constexpr uint32_t kClearStencil = 4;

/// Pixels from the top left corner; right and bottom lie outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;
};

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;

    bool operator==(const Size&) const = default;
};

struct Viewport {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};

struct DisplayMode {
    Format format = Format::X8R8G8B8;
};

struct Caps {
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxVertexIndex = 0;
    bool anisotropicMinFilter = false;
    bool anisotropicMagFilter = false;
    bool scissorTest = false;
};

/// A device has one back buffer with depth and stencil, no multisampling, and never waits for the vertical retrace.
struct PresentParameters {
    Size backBufferSize;
    Format backBufferFormat = Format::X8R8G8B8;
    SwapEffect swapEffect = SwapEffect::Discard;
    win32::WindowHandle deviceWindow = nullptr;
    bool windowed = true;
};

struct TextureDesc {
    Size size;
    uint32_t levels = 1;
    Usage usage = Usage::Static;
    Format format = Format::A8R8G8B8;
};

struct BufferDesc {
    uint32_t bytes = 0;
    Usage usage = Usage::Static;
};

/// What the caller knows about a draw. A device may use it to reach the same pixels with less work, which counts for
/// much when the processor does the drawing.
struct DrawHints {
    /// Sampler 0 is read only at the centres of texels, so that filtering changes nothing.
    bool samplesTexelCentres = false;
    /// Every pixel replaces the one beneath it, so that blending changes nothing.
    bool covers = false;

    bool operator==(const DrawHints&) const = default;
};

/// `first` counts indices in an indexed draw and vertices otherwise.
struct DrawCall {
    PrimitiveType type = PrimitiveType::TriangleList;
    uint32_t first = 0;
    uint32_t primitiveCount = 0;
    bool indexed = false;
    uint32_t minVertex = 0;
    uint32_t vertexRange = 0;
    DrawHints hints{};

    /// How many indices, or vertices, the draw consumes.
    uint64_t ElementCount() const;
};

} // namespace platform::d3d
