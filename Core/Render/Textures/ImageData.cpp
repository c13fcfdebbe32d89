#include "Core/Render/Textures/ImageData.h"

#include "Core/Base/BinaryReader.h"

namespace render {

LFResultEnum ImageData::SetSize(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return LFResultEnum::Failure;
    }
    mWidth = static_cast<int>(width);
    mHeight = static_cast<int>(height);
    return LFResultEnum::Ok;
}

LFResultEnum ImageData::ReadRows(base::Stream& stream, int rows, int rowBytes, std::size_t pitch,
                                 std::byte* destination) {
    base::BinaryReader reader(stream);
    for (int row = 0; row < rows; ++row) {
        reader.ReadInto(std::span(destination + row * pitch, rowBytes));
    }
    return reader.Result();
}

void ImageData::MarkSolidPixels(std::size_t pitch, const std::byte* pixels, std::uint8_t minAlpha,
                                HitMask& mask) const {
    constexpr int kAlphaByte = 3;
    for (int y = 0; y < mHeight; ++y) {
        const std::byte* alpha = pixels + y * pitch + kAlphaByte;
        for (int x = 0; x < mWidth; ++x) {
            if (alpha[x * kBytesPerPixel] >= std::byte{minAlpha}) {
                mask.SetSolid(x, y);
            }
        }
    }
}

} // namespace render
