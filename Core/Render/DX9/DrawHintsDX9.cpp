/*
 * Works out on the CPU what the coming draw can do without. FindDrawHints first checks that the
 * bound state is one it can read, then copies triangles out of the buffers and tests them:
 * PutsTexelsOnPixels compares places on the target with places in the texture, and HasFullAlpha
 * looks at the diffuse colours. A hint survives only while the triangles pass its test, and one
 * that cannot be read clears both.
 */
#include "Core/Render/DX9/DrawHintsDX9.h"

#include "Core/Base/Math/Vector2.h"
#include "Core/Render/Buffers/Vertices.h"
#include "Platform/Direct3D/Device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace render {

namespace d3d = platform::d3d;

namespace {

/// Less than any device's filter can resolve.
constexpr float kToleranceTexels = 1.0f / 512;
constexpr std::uint32_t kFullAlpha = 0xFF000000;

using Triangle = std::array<SVertex2D, 3>;

/// Nothing for a triangle that lies outside the buffers; the device will refuse its draw.
std::optional<Triangle> ReadTriangle(const d3d::DeviceState& state, std::size_t firstIndex) {
    const std::span<const std::byte> indices = state.indices->Content();
    const std::span<const std::byte> vertices = state.vertices->Content();
    const std::size_t indexBytes = d3d::IndexBytes(state.indexFormat);
    Triangle triangle;
    if ((firstIndex + triangle.size()) * indexBytes > indices.size()) {
        return std::nullopt;
    }
    for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
        // Starts at zero because a 16-bit index fills only the low two bytes.
        std::size_t index = 0;
        std::memcpy(&index, &indices[(firstIndex + corner) * indexBytes], indexBytes);
        // The whole vertex must fit: at 32 bytes each, index 3 needs 128 bytes.
        if ((index + 1) * sizeof(SVertex2D) > vertices.size()) {
            return std::nullopt;
        }
        std::memcpy(&triangle[corner], &vertices[index * sizeof(SVertex2D)], sizeof(SVertex2D));
    }
    return triangle;
}

/// How far a vertex's place on the target is from its place in the texture, in pixels; nothing under perspective.
std::optional<math::Vector2> TexelOffset(const d3d::Device& device, const SVertex2D& vertex) {
    // The projection is the built-in vertex shader's only constant, and lies there column by column.
    const auto project = [&](std::size_t column) {
        const float* const m = &device.GetConstants(d3d::ShaderStage::Vertex)[column * d3d::kFloatsPerRegister];
        return vertex.x * m[0] + vertex.y * m[1] + vertex.z * m[2] + vertex.w * m[3];
    };
    // With no divide by w, the mapping from texture to target is linear across the triangle, so
    // its corners speak for all its pixels.
    if (project(3) != 1.0f) {
        return std::nullopt;
    }
    const d3d::Viewport& viewport = device.GetState().viewport;
    const d3d::Size texture = device.GetState().textures[0]->GetDesc().size;
    // Pixel centres lie at whole coordinates, texel centres half-way between them.
    const float x = (1 + project(0)) * static_cast<float>(viewport.width) / 2 + 0.5f;
    // Clip y points up and target y down, hence the minus. At a height of 600, a clip y of 1 gives
    // 0.5, which with v = 0 is half a pixel off.
    const float y = (1 - project(1)) * static_cast<float>(viewport.height) / 2 + 0.5f;
    return math::Vector2{x - vertex.u * static_cast<float>(texture.width),
                         y - vertex.v * static_cast<float>(texture.height)};
}

bool PutsTexelsOnPixels(const d3d::Device& device, const Triangle& triangle) {
    std::optional<math::Vector2> whole;
    return std::all_of(triangle.begin(), triangle.end(), [&](const SVertex2D& vertex) {
        const std::optional<math::Vector2> offset = TexelOffset(device, vertex);
        if (offset && !whole) {
            // The first corner's offset, rounded, is the one that all three must share. A common
            // whole offset means that the picture is moved but not scaled or turned. An offset of
            // 100.001 passes, 100.5 does not.
            whole = math::Vector2{std::round(offset->x), std::round(offset->y)};
        }
        return offset && std::abs(offset->x - whole->x) < kToleranceTexels &&
               std::abs(offset->y - whole->y) < kToleranceTexels;
    });
}

bool HasFullAlpha(const Triangle& triangle) {
    // The AND keeps an alpha bit only if all three corners have it, so a single alpha of 0xFE
    // brings the result below the limit.
    return (triangle[0].diffuse & triangle[1].diffuse & triangle[2].diffuse) >= kFullAlpha;
}

} // namespace

d3d::DrawHints FindDrawHints(const d3d::Device& device, std::uint32_t startIndex, std::uint32_t triangleCount) {
    const d3d::DeviceState& state = device.GetState();
    const d3d::Texture* const texture = state.textures[0];
    // The format must match because ReadTriangle copies raw bytes into SVertex2D.
    if (texture == nullptr || state.vertices == nullptr || state.indices == nullptr ||
        state.fvf != GetVertexDeclaration(SVertex2D::kTypeId).GetFormatCode()) {
        return {};
    }
    const auto destination = state.renderStates.Get<d3d::Blend>(d3d::RenderStateType::DestBlend);
    // Under InvSrcAlpha a source alpha of 1 leaves the target a weight of 0, so the old pixel does
    // not show.
    d3d::DrawHints hints{.samplesTexelCentres = true,
                         .covers = texture->IsOpaque() && destination == d3d::Blend::InvSrcAlpha};
    // Stops early once both hints are gone, as no later triangle can bring one back.
    for (std::size_t i = 0; i < triangleCount && hints != d3d::DrawHints(); ++i) {
        const std::optional<Triangle> triangle = ReadTriangle(state, startIndex + i * std::tuple_size_v<Triangle>);
        hints.samplesTexelCentres = hints.samplesTexelCentres && triangle && PutsTexelsOnPixels(device, *triangle);
        hints.covers = hints.covers && triangle && HasFullAlpha(*triangle);
    }
    return hints;
}

} // namespace render
