#include "Core/Base/Math/AABB.h"

#include <algorithm>

namespace math {

void AABB::Merge(const AABB& box) {
    min = {std::min(min.x, box.min.x), std::min(min.y, box.min.y), std::min(min.z, box.min.z)};
    max = {std::max(max.x, box.max.x), std::max(max.y, box.max.y), std::max(max.z, box.max.z)};
}

Vector3 AABB::GetCorner(int index) const {
    switch (index) {
    case 0:
        return {min.x, min.y, min.z};
    case 1:
        return {min.x, min.y, max.z};
    case 2:
        return {max.x, min.y, max.z};
    case 3:
        return {max.x, min.y, min.z};
    case 4:
        return {max.x, max.y, max.z};
    case 5:
        return {min.x, max.y, max.z};
    case 6:
        return {min.x, max.y, min.z};
    case 7:
        return {max.x, max.y, min.z};
    default:
        return {};
    }
}

} // namespace math
