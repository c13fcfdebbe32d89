#pragma once

#include "PsdReader/Blocks/Descriptor.h"

namespace psd {

/// Samples the curve that is the child `key` of `from`: smooth through its points, with a corner at each point that is
/// not continuous, and level beyond its ends. Without at least one point the contour stays as it is.
void GetContour(const Descriptor& from, std::string_view key, Contour& contour);

} // namespace psd
