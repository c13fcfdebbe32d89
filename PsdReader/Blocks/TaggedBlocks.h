#pragma once

#include "PsdReader/Fields.h"

namespace psd {

/// Reads the keyed blocks that fill the rest of a layer's record, skipping those it does not know.
Status ReadTaggedBlocks(Context& context, LayerRecord& layer);

} // namespace psd
