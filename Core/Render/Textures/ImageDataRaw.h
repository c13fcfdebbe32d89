#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Render/Textures/ImageData.h"

namespace render {

/// Bare ARGB words, as the layers of a document come; the size is the description's.
class ImageDataRaw final : public ImageData {
public:
    explicit ImageDataRaw(const base::ImageInfo& info) : mRect(info.rect) {}

    LFResultEnum Load(base::Stream& stream, std::u16string_view extension) override;
    LFResultEnum ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) override;

private:
    math::IntRect mRect;
    base::Stream* mStream = nullptr;
};

} // namespace render
