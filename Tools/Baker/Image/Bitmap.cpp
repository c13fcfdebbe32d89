/*
 * Holds pictures as rows of pixels without gaps, and crops, pastes, bleeds and saves them.
 * PixelMean does the weighing for BleedColour: it lets opaque pixels decide the colour and ignores
 * that of transparent ones. Both savers build the whole file in memory before they write it, and
 * Save chooses between them.
 */
#include "Tools/Baker/Image/Bitmap.h"

#include "Tools/Baker/Base/ByteWriter.h"
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"

#include <algorithm>
#include <png.h>

namespace baker {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, fill) {}

// Starts with the edges crossed over and widens them; `right` and `bottom` lie one past the last
// visible pixel. A single one at (3, 4) gives {3, 4, 1, 1}, and a right edge still at 0 means
// there was none.
Rect Bitmap::InkBounds() const {
    int left = mWidth;
    int top = mHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y).alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Columns -2, -1 and 0 all read column 0. The bitmap needs at least one pixel for
            // this, unless `area` is empty.
            part.At(x, y) = At(std::clamp(area.x + x, 0, mWidth - 1), std::clamp(area.y + y, 0, mHeight - 1));
        }
    }
    return part;
}

// Replaces pixels, alpha included, and does not blend. The source must lie wholly inside this
// bitmap, since nothing is clipped.
void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.mHeight; ++y) {
        std::copy_n(&source.At(0, y), source.mWidth, &At(left, top + y));
    }
}

Pixel Bitmap::ColourAround(int x, int y) const {
    PixelMean mean;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, mHeight - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, mWidth - 1); ++column) {
            mean.Add(At(column, row));
        }
    }
    Pixel colour = mean.Value();
    colour.alpha = 0;
    return colour;
}

// Works in place without a copy: filled pixels keep an alpha of 0 and so have no weight in the
// means of later ones. Colour therefore reaches just one pixel out, and transparent pixels without
// a visible neighbour become black.
void Bitmap::BleedColour() {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y).alpha == 0) {
                At(x, y) = ColourAround(x, y);
            }
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(mWidth);
    image.height = static_cast<png_uint_32>(mHeight);
    image.format = PNG_FORMAT_RGBA;
    // This is an upper bound; the write below replaces `size` with the true length, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    // A row stride of 0 means rows without gaps, and the members of Pixel stand in the order that
    // PNG_FORMAT_RGBA asks for.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, mPixels.data(), 0, nullptr)) {
        Fail(path, image.message);
    }
    bytes.resize(size);
    WriteFile(path, bytes);
}

void Bitmap::SaveDds(const std::filesystem::path& path) const {
    // The header's flags: caps, height, width, pitch and pixel format are given; the pixels are RGB with alpha.
    constexpr uint32_t kHeaderBytes = 124;
    constexpr uint32_t kHeaderFlags = 0x100F;
    constexpr uint32_t kPixelFormatBytes = 32;
    constexpr uint32_t kRgbWithAlpha = 0x41;
    constexpr uint32_t kBitsPerPixel = 32;
    constexpr uint32_t kIsTexture = 0x1000;
    constexpr size_t kReservedWords = 11;
    constexpr size_t kUnusedCapsWords = 4;
    ByteWriter file;
    file.Bytes("DDS ");
    // The fifth word is the length of a row in bytes, four per pixel.
    for (const size_t word : {size_t{kHeaderBytes}, size_t{kHeaderFlags}, static_cast<size_t>(mHeight),
                              static_cast<size_t>(mWidth), static_cast<size_t>(mWidth) * 4, size_t{0}, size_t{0}}) {
        file.U32(word);
    }
    for (size_t i = 0; i < kReservedWords; ++i) {
        file.U32(0);
    }
    // The four masks stand for red, green, blue and alpha. They put blue in the lowest byte, so
    // the pixel loop below must write blue first.
    for (const uint32_t word : {kPixelFormatBytes, kRgbWithAlpha, uint32_t{0}, kBitsPerPixel, 0x00FF0000U, 0x0000FF00U,
                                0x000000FFU, 0xFF000000U, kIsTexture}) {
        file.U32(word);
    }
    for (size_t i = 0; i < kUnusedCapsWords; ++i) {
        file.U32(0);
    }
    std::string bytes = file.Bytes();
    bytes.reserve(bytes.size() + mPixels.size() * sizeof(Pixel));
    for (const Pixel& pixel : mPixels) {
        for (const uint8_t channel : {pixel.blue, pixel.green, pixel.red, pixel.alpha}) {
            bytes += static_cast<char>(channel);
        }
    }
    WriteFile(path, bytes);
}

void Bitmap::Save(const std::filesystem::path& path) const {
    // The comparison is exact, so every other extension, even ".DDS", gives a PNG.
    if (path.extension() == ".dds") {
        SaveDds(path);
    } else {
        SavePng(path);
    }
}

// Transparent pixels add nothing to the colour sums but do count, so that they lower the mean
// alpha.
void PixelMean::Add(Pixel pixel) {
    const uint64_t weight = pixel.alpha;
    mRed += pixel.red * weight;
    mGreen += pixel.green * weight;
    mBlue += pixel.blue * weight;
    mAlpha += weight;
    ++mCount;
}

Pixel PixelMean::Value() const {
    // Keeps the divisions below from dividing by 0, also when nothing was added.
    if (mAlpha == 0) {
        return {};
    }
    const auto divide = [](uint64_t sum, uint64_t count) { return static_cast<uint8_t>((sum + count / 2) / count); };
    // Colours are divided by the total alpha, and alpha by the number of pixels. A red of 200 at
    // alpha 255 with a red of 100 at alpha 0 gives red 200 and alpha 128, as halves round up.
    return {divide(mRed, mAlpha), divide(mGreen, mAlpha), divide(mBlue, mAlpha), divide(mAlpha, mCount)};
}

} // namespace baker
