/*
 * Picks a decoder and lets it load the stream, so that a caller gets either a decoder ready for
 * ReadPixels or null.
 */
#include "Core/Render/Textures/ImageLoader.h"

#include "Core/Render/Textures/ImageDataDDS.h"
#include "Core/Render/Textures/ImageDataDevil.h"
#include "Core/Render/Textures/ImageDataRaw.h"

namespace render {

namespace {

// Raw pixels are tested first, so their extension does not matter. Otherwise a matching beginning
// is enough, and an extension that fits nothing gives null.
std::unique_ptr<ImageData> MakeDecoder(std::u16string_view extension, const base::ImageInfo* info) {
    if (info != nullptr && info->rawPixels) {
        return std::make_unique<ImageDataRaw>(*info);
    }
    if (extension.starts_with(u".dds")) {
        return std::make_unique<ImageDataDDS>();
    }
    for (const std::u16string_view known : {u".bmp", u".jpg", u".gif", u".png", u".tga"}) {
        if (extension.starts_with(known)) {
            return std::make_unique<ImageDataDevil>();
        }
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ImageData> ImageLoader::Load(base::Stream& stream, std::u16string_view extension,
                                             const base::ImageInfo* info) const {
    std::unique_ptr<ImageData> data = MakeDecoder(extension, info);
    // A decoder whose Load failed is destroyed on return and never reaches the caller.
    if (data == nullptr || Failed(data->Load(stream, extension))) {
        return nullptr;
    }
    return data;
}

} // namespace render
