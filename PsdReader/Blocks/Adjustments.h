#pragma once

#include "PsdReader/Fields.h"

namespace psd {

// The blocks of adjustment layers. Each reads the cursor's current block into its own alternative of `data`.
Status ReadLevels(Context& context, ItemData& data);
Status ReadCurves(Context& context, ItemData& data);
Status ReadBrightnessContrast(Context& context, ItemData& data);
Status ReadColorBalance(Context& context, ItemData& data);
Status ReadHueSaturation(Context& context, ItemData& data);
Status ReadSelectiveColor(Context& context, ItemData& data);
Status ReadThreshold(Context& context, ItemData& data);
Status ReadInvert(Context& context, ItemData& data);
Status ReadPosterize(Context& context, ItemData& data);
Status ReadChannelMixer(Context& context, ItemData& data);
Status ReadGradientMap(Context& context, ItemData& data);
Status ReadPhotoFilter(Context& context, ItemData& data);

} // namespace psd
