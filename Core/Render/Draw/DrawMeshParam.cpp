/*
 * Copies a mesh into reserved vertex and index space, then places and draws it with its texture.
 */
#include "Core/Render/Draw/DrawMeshParam.h"

#include "Core/Render/Graphics.h"

#include <algorithm>

namespace render {

LFResultEnum DrawMeshParam::Draw(const DrawParam& param) const {
    Geometry geometry;
    LF_TRY(mGraphics->ReserveVertices(SVertex2D::kTypeId, static_cast<std::uint32_t>(mMesh.vertices.size()), geometry));
    LF_TRY(
        mGraphics->ReserveIndices(sizeof(std::uint32_t), static_cast<std::uint32_t>(mMesh.indices.size()), geometry));

    // Position and texture coordinates come from the mesh, but its own colour and tint are
    // replaced by those of the context.
    std::transform(mMesh.vertices.begin(), mMesh.vertices.end(), geometry.vertices.As<SVertex2D>().begin(),
                   [color = mGraphics->GetVertexColor(), tint = mGraphics->GetVertexTint()](const SVertex2D& vertex) {
                       return SVertex2D{vertex.x, vertex.y, vertex.z, 1.0f, color, tint, vertex.u, vertex.v};
                   });
    // Mesh indices count from 0, while the reserved vertices start at `first`: with first = 100,
    // index 2 becomes 102.
    std::transform(mMesh.indices.begin(), mMesh.indices.end(), geometry.indices.As<std::uint32_t>().begin(),
                   [base = geometry.vertices.first](std::uint32_t index) { return base + index; });

    LF_TRY(Place(*mGraphics, param, geometry.GetVertices()));
    return DrawTextured(*mGraphics, geometry, *mTexture);
}

} // namespace render
