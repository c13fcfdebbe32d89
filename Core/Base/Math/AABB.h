#pragma once

#include "Core/Base/Math/Vector3.h"

namespace math {

/// An axis-aligned box.
struct AABB {
    static constexpr int kCornerCount = 8;

    Vector3 min;
    Vector3 max;

    void Merge(const AABB& box);
    void Extend(const Vector3& point) { Merge({point, point}); }
    /// The origin for an index that is no corner's.
    Vector3 GetCorner(int index) const;
};

} // namespace math
