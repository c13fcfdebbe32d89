#pragma once

#include "Tools/Baker/Svg/SvgDocument.h"

namespace baker {

struct Layer {
    std::string name;
    Rect area;
    int opacity = 255;
    Bitmap picture; ///< Empty for a box.
};

/// Every layer and box of the document, in document order. Each picture fits an atlas page.
std::vector<Layer> RenderLayers(SvgDocument& document);

} // namespace baker
