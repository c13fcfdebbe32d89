#pragma once

#include "Core/Render/Textures/ImageData.h"

#include <vector>

namespace render {

/// A BMP, JPEG, GIF, PNG or TGA file, decoded by DevIL.
class ImageDataDevil final : public ImageData {
public:
    LFResultEnum Load(base::Stream& stream, std::u16string_view extension) override;
    LFResultEnum ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) override;

private:
    std::vector<std::byte> mRgba;
    bool mBottomUp = false;
};

} // namespace render
