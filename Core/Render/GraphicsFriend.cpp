/*
 * Takes a draw from cache room to submission: vertices are reserved, indices written for them,
 * corners filled in, the result moved into place and sent with a shader. Vertices must be reserved
 * before indices, because the index writer reads their position and count from the same geometry.
 * The draws share the context's render state, which DrawGeometry completes with the shader and
 * buffers just before it submits.
 */
#include "Core/Render/GraphicsFriend.h"

#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Render/Shaders/Shader.h"

namespace render {

namespace {

// Indices count from the start of the vertex buffer, not of the quad: with first = 8 and count = 4
// the quad gets 8, 9, 10, 8, 10, 11. Index must be wide enough for the last vertex, since the cast
// drops higher bits.
template <class Index>
void WriteQuadIndices(const Geometry& geometry) {
    Index* index = geometry.indices.As<Index>().data();
    const std::uint32_t end = geometry.vertices.first + geometry.vertices.count;
    for (std::uint32_t base = geometry.vertices.first; base < end; base += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            *index++ = static_cast<Index>(base + corner);
        }
    }
}

} // namespace

LFResultEnum GraphicsFriend::ReserveQuads(Graphics& graphics, std::uint32_t count, IndexSize indexSize,
                                          Geometry& geometry) {
    LF_TRY(graphics.ReserveVertices(SVertex2D::kTypeId, count * kQuadVertices, geometry));
    return IndexQuads(graphics, indexSize, geometry);
}

LFResultEnum GraphicsFriend::IndexQuads(Graphics& graphics, IndexSize indexSize, Geometry& geometry) {
    // The vertex count must be a multiple of four, as the index writer emits six indices for each
    // quad it starts: 8 vertices give 8 / 4 * 6 = 12.
    const std::uint32_t count = geometry.vertices.count / kQuadVertices * kQuadIndices;
    LF_TRY(graphics.ReserveIndices(static_cast<std::uint32_t>(indexSize), count, geometry));
    if (indexSize == IndexSize::Short) {
        WriteQuadIndices<std::uint16_t>(geometry);
    } else {
        WriteQuadIndices<std::uint32_t>(geometry);
    }
    return LFResultEnum::Ok;
}

void GraphicsFriend::WriteQuad(const Extent& x, const Extent& y, std::uint32_t color, std::uint32_t tint,
                               SVertex2D* corners) {
    corners[0] = {x.from, y.from, 0.0f, 1.0f, color, tint, x.textureFrom, y.textureFrom};
    corners[1] = {x.to, y.from, 0.0f, 1.0f, color, tint, x.textureTo, y.textureFrom};
    corners[2] = {x.to, y.to, 0.0f, 1.0f, color, tint, x.textureTo, y.textureTo};
    corners[3] = {x.from, y.to, 0.0f, 1.0f, color, tint, x.textureFrom, y.textureTo};
}

// The half pixel goes last because it is measured in final pixels; a transform applied after it
// would scale or turn the offset too.
LFResultEnum GraphicsFriend::Place(const Graphics& graphics, const DrawParam& param, const VertexSpan& vertices) {
    LF_TRY(param.TransformVertices(vertices));
    graphics.ApplyTransform(vertices);
    Graphics::ApplyHalfPixelOffset(vertices);
    return LFResultEnum::Ok;
}

LFResultEnum GraphicsFriend::DrawTextured(Graphics& graphics, const Geometry& geometry, const Image& image) {
    Shader& shader = *graphics.GetShader();
    shader.SetTexture(image);
    return DrawGeometry(graphics, geometry, PrimitiveType::TriangleList, geometry.indices.count / 3, shader);
}

LFResultEnum GraphicsFriend::DrawGeometry(Graphics& graphics, const Geometry& geometry, PrimitiveType type,
                                          std::uint32_t primitiveCount, Shader& shader) {
    const auto& [declaration, vertices, indices] = geometry;
    // A reference, so the shader and buffers set here stay in the context, and the blend mode
    // chosen there goes along with the draw.
    RenderState& state = graphics.mState;
    state.shader = shader.GetImpl();
    state.vertexBuffer = static_cast<VertexBufferImpl*>(vertices.buffer);
    if (indices.buffer != nullptr) {
        state.indexBuffer = indices.buffer;
    }
    Render& render = graphics.GetRender();
    render.SetState(state, /*force=*/true);
    shader.SetProjection(&graphics.GetProjection());
    return indices.buffer != nullptr
               ? render.DrawIndexed(type, indices.first, primitiveCount, vertices.first, vertices.count)
               : render.Draw(type, vertices.first, primitiveCount);
}

} // namespace render
