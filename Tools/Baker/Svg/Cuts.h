#pragma once

#include "Tools/Baker/Base/Random.h"
#include "Tools/Baker/Base/Settings.h"

#include <vector>

namespace baker {

using Polygon = std::vector<Point>;

/// Cuts the plane as the settings "cut", "size", "jitter", "angle" and "centre" say, and returns the pieces that
/// touch `area`. They cover it without gaps or overlaps.
std::vector<Polygon> CutIntoPieces(const Rect& area, const Settings& settings, Random& random);

Point CentreOf(const Polygon& polygon);
/// The polygon with each edge moved inwards by `distance`; empty when nothing is left.
Polygon Shrunk(const Polygon& polygon, double distance);

} // namespace baker
