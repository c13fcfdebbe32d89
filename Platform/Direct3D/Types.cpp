/*
 * Works out how many indices or vertices a draw reads: 10 triangles take 30 as a list but 12 as a
 * strip or fan.
 */
#include "Platform/Direct3D/Types.h"

namespace platform::d3d {

uint64_t DrawCall::ElementCount() const {
    // Widened first, because three times a 32-bit count may not fit in 32 bits.
    const uint64_t count = primitiveCount;
    switch (type) {
    case PrimitiveType::PointList:
        return count;
    case PrimitiveType::LineList:
        return count * 2;
    case PrimitiveType::LineStrip:
        return count + 1;
    case PrimitiveType::TriangleList:
        return count * 3;
    case PrimitiveType::TriangleStrip:
    case PrimitiveType::TriangleFan:
        return count + 2;
    }
    return 0;
}

} // namespace platform::d3d
