/*
 * Brings a picture from a layout into a layer in steps that build on each other: CreateImageLayer
 * makes the layer and calls LoadIntoLayer, which gets the picture through LoadImage from the
 * current renderer.
 */
#include "Core/Gui/LayoutLayers.h"

#include "Core/Base/Log.h"
#include "Core/Render/Render.h"

namespace gui {

LFResultEnum LoadImage(std::u16string_view name, file::ImageContainer* layout, std::unique_ptr<render::Image>& image,
                       base::ImageInfo* info) {
    render::Render* render = render::Render::Current();
    if (render == nullptr) {
        LF_LOG(u"Cannot load the image '%s' without a renderer\n") % name;
        return LFResultEnum::Failure;
    }
    return render->LoadImage(name, layout, image, info);
}

LFResultEnum LoadIntoLayer(std::u16string_view name, file::ImageContainer* layout, layer::ImageLayer& layer,
                           Placement placement, base::ImageInfo* info) {
    std::unique_ptr<render::Image> image;
    base::ImageInfo loaded;
    // Loaded into locals, so that a failure returns before the layer or `info` is touched.
    LF_TRY(LoadImage(name, layout, image, &loaded));
    layer.SetImage(std::move(image));
    if (placement == Placement::AsInLayout) {
        layer.SetX(loaded.rect.x);
        layer.SetY(loaded.rect.y);
    }
    // Moved out last, because the placement above still reads the rect from `loaded`.
    if (info != nullptr) {
        *info = std::move(loaded);
    }
    return LFResultEnum::Ok;
}

LFResultEnum CreateImageLayer(std::u16string_view name, file::ImageContainer* layout,
                              std::unique_ptr<layer::ImageLayer>& layer, Placement placement, base::ImageInfo* info) {
    auto created = std::make_unique<layer::ImageLayer>();
    LF_TRY(LoadIntoLayer(name, layout, *created, placement, info));
    // Handed over only after the load succeeded; on a failure the new layer dies with the local
    // and the caller's pointer keeps its value.
    layer = std::move(created);
    return LFResultEnum::Ok;
}

} // namespace gui
