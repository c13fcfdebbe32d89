/*
 * Passes the x and y of each vertex through the tag's matrix and leaves the third coordinate
 * unchanged.
 */
#include "Core/Render/Draw/DrawParam.h"

namespace render {

void TagTransform2D::Apply(const VertexSpan& vertices) const {
    vertices.ForEachPosition([&matrix = transform.GetMatrix()](float& x, float& y, float&) {
        const math::Vector2 point = matrix.Transformed({x, y});
        x = point.x;
        y = point.y;
    });
}

} // namespace render
