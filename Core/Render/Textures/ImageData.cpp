/*
 * Helpers for the picture loaders: they check a size, copy rows into a destination with its own
 * pitch and derive the hit mask from alpha.
 */
#include "Core/Render/Textures/ImageData.h"

#include "Core/Base/BinaryReader.h"

#include <utility>

namespace render {

LFResultEnum ImageData::SetSize(std::int64_t width, std::int64_t height) {
    // Checked in 64 bits, before the narrowing to int could turn a huge size into a plausible one.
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
    // Without padding the rows are contiguous and one read fetches them all. Otherwise each row is
    // read alone, and the padding bytes after it stay untouched.
    if (pitch == static_cast<std::size_t>(rowBytes)) {
        reader.ReadInto(std::span(destination, pitch * rows));
        return reader.Result();
    }
    for (int row = 0; row < rows; ++row) {
        reader.ReadInto(std::span(destination + row * pitch, rowBytes));
    }
    return reader.Result();
}

void ImageData::MarkSolidPixels(std::size_t pitch, const std::byte* pixels, std::uint8_t minAlpha,
                                HitMask& mask) const {
    constexpr int kAlphaByte = 3;
    constexpr std::size_t kBitsPerByte = 8;
    // The bits are gathered a byte at a time; the pixels of one byte may lie on two rows.
    std::size_t bit = 0;
    std::uint8_t eight = 0;
    for (int y = 0; y < mHeight; ++y) {
        const std::byte* alpha = pixels + y * pitch + kAlphaByte;
        for (int x = 0; x < mWidth; ++x, ++bit) {
            // A pixel is solid from `minAlpha` upwards, so 0 makes all of them solid.
            eight |= static_cast<std::uint8_t>(alpha[x * kBytesPerPixel] >= std::byte{minAlpha}) << bit % kBitsPerByte;
            if (bit % kBitsPerByte == kBitsPerByte - 1) {
                mask.SetEight(bit / kBitsPerByte, std::exchange(eight, 0));
            }
        }
    }
    // Writes the last, partly filled byte. A 3 by 3 picture has 9 bits: the first 8 go out in the
    // loop, and pixel (2, 2) is left as the lowest bit of byte 1.
    if (bit % kBitsPerByte != 0) {
        mask.SetEight(bit / kBitsPerByte, eight);
    }
}

} // namespace render
