#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Buffers/Reservation.h"
#include "Core/Render/Buffers/VertexSpan.h"
#include "Core/Render/RenderTypes.h"

namespace render {

class DrawParam;
class Graphics;
class Image;
class Shader;

/// The vertices and indices of one draw, in the renderer's caches.
struct Geometry {
    const VertexDeclaration* declaration = nullptr;
    Reservation vertices;
    /// Counted from the start of the vertex buffer. Without a buffer the draw is not indexed.
    Reservation indices;

    VertexSpan GetVertices() const { return {vertices.data, *declaration, vertices.count}; }
};

/// The base of classes that write their own vertices: it opens a context's caches and state to them. They reserve
/// room, fill it, place it and draw it.
class GraphicsFriend {
protected:
    /// In bytes. Images and texts use the short indices; particles, meshes and shapes the long ones.
    enum class IndexSize : std::uint32_t { Short = 2, Long = 4 };

    static constexpr std::uint32_t kQuadVertices = 4;
    static constexpr std::uint32_t kQuadIndices = 6;

    /// An upright quad's two edges along one axis, and the texture coordinate at each.
    struct Extent {
        float from;
        float to;
        float textureFrom;
        float textureTo;
    };

    /// Reserves `SVertex2D` quads and writes their indices; the corners go round each quad.
    static LFResultEnum ReserveQuads(Graphics& graphics, std::uint32_t count, IndexSize indexSize, Geometry& geometry);
    /// Writes four vertices, clockwise from the top left.
    static void WriteQuad(const Extent& x, const Extent& y, std::uint32_t color, std::uint32_t tint,
                          SVertex2D* corners);
    /// Moves the vertices by the parameter's transform, the context's, and half a pixel.
    static LFResultEnum Place(const Graphics& graphics, const DrawParam& param, const VertexSpan& vertices);
    /// Draws an indexed triangle list with the context's textured shader.
    static LFResultEnum DrawTextured(Graphics& graphics, const Geometry& geometry, const Image& image);
    static LFResultEnum DrawGeometry(Graphics& graphics, const Geometry& geometry, PrimitiveType type,
                                     std::uint32_t primitiveCount, Shader& shader);

private:
    friend class Graphics;

    /// Reserves and writes the indices that make two triangles of every four of the geometry's vertices.
    static LFResultEnum IndexQuads(Graphics& graphics, IndexSize indexSize, Geometry& geometry);
};

} // namespace render
