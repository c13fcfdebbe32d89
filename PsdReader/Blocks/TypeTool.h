#pragma once

#include "PsdReader/Fields.h"

namespace psd {

/// The block of a text layer in the fixed-record form.
Status ReadTypeTool(Context& context, ItemData& data);

} // namespace psd
