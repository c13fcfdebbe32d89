/*
 * Draws geometry that is already in the caches: the vertices are placed first, then the primitives
 * are counted from the indices if there are any, or else from the vertices.
 */
#include "Core/Render/Draw/DrawCustomParam.h"

namespace render {

namespace {

// Incomplete primitives are dropped: 7 corners make 2 triangles as a list, but 5 as a strip or
// fan.
std::uint32_t CountPrimitives(PrimitiveType type, std::uint32_t corners) {
    switch (type) {
    case PrimitiveType::PointList:
        return corners;
    case PrimitiveType::LineList:
        return corners / 2;
    case PrimitiveType::LineStrip:
        // The test keeps the unsigned subtraction from wrapping around at 0 corners.
        return corners < 2 ? 0 : corners - 1;
    case PrimitiveType::TriangleList:
        return corners / 3;
    default:
        return corners < 3 ? 0 : corners - 2;
    }
}

} // namespace

LFResultEnum DrawCustomParam::Draw(const DrawParam& param) const {
    if (mGeometry.vertices.buffer == nullptr) {
        return LFResultEnum::Failure;
    }
    LF_TRY(Place(*mGraphics, param, mGeometry.GetVertices()));
    const Reservation& corners = mGeometry.indices.buffer != nullptr ? mGeometry.indices : mGeometry.vertices;
    const std::uint32_t count = primitiveCount != 0 ? primitiveCount : CountPrimitives(mType, corners.count);
    return DrawGeometry(*mGraphics, mGeometry, mType, count, *mShader);
}

} // namespace render
