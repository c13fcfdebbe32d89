#pragma once

// Devices let an artist ask for many small shapes with one attribute. Each is given the element that carried the
// attribute, already alone in a group of its own, and fills that group with plain SVG.

#include "Tools/Baker/Base/Random.h"
#include "Tools/Baker/Svg/SvgDocument.h"

namespace baker {

/// Cuts the element into pieces of glass.
void ExpandMosaic(SvgDocument& document, Element& element, const Settings& settings);
/// Draws the element several times, each one step on from the last.
void ExpandRepeat(SvgDocument& document, Element& element, const Settings& settings);
/// Strews copies of the element over an area.
void ExpandScatter(SvgDocument& document, Element& element, const Settings& settings);

} // namespace baker
