#pragma once

#include "PsdReader/Blocks/Descriptor.h"

namespace psd {

// The blocks of fill layers.
Status ReadSolidFill(Context& context, ItemData& data);
Status ReadGradientFill(Context& context, ItemData& data);
Status ReadPatternFill(Context& context, ItemData& data);

// Take what `from`, a fill layer or an effect, says about a fill.
void GetGradient(const Descriptor& from, Gradient& gradient);
void GetFill(const Descriptor& from, GradientFill& fill);
void GetFill(const Descriptor& from, PatternFill& fill);

} // namespace psd
