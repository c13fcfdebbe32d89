#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"

#include <memory>
#include <string_view>

namespace file {
class ImageContainer;
}

namespace gui {

enum class Placement { AtOrigin, AsInLayout };

/// Loads the layout's layer of that name, or without a layout the file of that name, through the current renderer.
LFResultEnum LoadImage(std::u16string_view name, file::ImageContainer* layout, std::unique_ptr<render::Image>& image,
                       base::ImageInfo* info = nullptr);

/// LoadImage into a layer that exists, such as one of a derived class. A failure leaves the layer as it was.
LFResultEnum LoadIntoLayer(std::u16string_view name, file::ImageContainer* layout, layer::ImageLayer& layer,
                           Placement placement, base::ImageInfo* info = nullptr);

/// LoadImage into a new layer. A failure makes none.
LFResultEnum CreateImageLayer(std::u16string_view name, file::ImageContainer* layout,
                              std::unique_ptr<layer::ImageLayer>& layer, Placement placement,
                              base::ImageInfo* info = nullptr);

} // namespace gui
