#pragma once

#include "Core/Render/Textures/ImageData.h"

namespace render {

/// A DDS file of 32-bit, DXT1, DXT3 or DXT5 pixels. They are handed over as they are; only the alpha is decoded, for
/// the hit mask. Levels below the top one are ignored.
class ImageDataDDS final : public ImageData {
public:
    LFResultEnum Load(base::Stream& stream, std::u16string_view extension) override;
    LFResultEnum ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) override;

private:
    /// Of pixels or of blocks.
    int RowCount() const;
    int RowBytes() const;
    void MarkSolidBlocks(std::size_t pitch, const std::byte* blocks, HitMask& mask) const;

    base::Stream* mStream = nullptr;
};

} // namespace render
