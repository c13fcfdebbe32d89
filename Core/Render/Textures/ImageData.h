#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Textures/HitMask.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace base {
class Stream;
}

namespace render {

/// A picture on its way from a file into a texture: `Load` learns its size and kind, `ReadPixels` hands it over.
class ImageData {
public:
    enum class Kind { Argb, Dxt1, Dxt3, Dxt5 };

    static constexpr int kBytesPerPixel = 4;
    /// In pixels; a file that claims a longer side is refused.
    static constexpr int kMaxSide = 16384;

    virtual ~ImageData() = default;

    /// The stream must live until the pixels have been read.
    virtual LFResultEnum Load(base::Stream& stream, std::u16string_view extension) = 0;
    /// Writes the top level only, and marks its solid pixels in a fresh mask of the picture's size. `pitch` is the
    /// bytes from one row of the destination to the next: a row of pixels, or of 4 by 4 blocks for the DXT kinds.
    virtual LFResultEnum ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) = 0;
    /// In bytes, uncompressed.
    virtual std::size_t Size() const { return static_cast<std::size_t>(mWidth) * mHeight * kBytesPerPixel; }

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    Kind GetKind() const { return mKind; }
    /// The levels that `ReadPixels` fills, so that a texture has none that is left empty.
    int GetLevelCount() const { return 1; }

protected:
    /// Fails for a size that no texture can have.
    LFResultEnum SetSize(std::int64_t width, std::int64_t height);
    static LFResultEnum ReadRows(base::Stream& stream, int rows, int rowBytes, std::size_t pitch,
                                 std::byte* destination);
    /// For ARGB pixels.
    void MarkSolidPixels(std::size_t pitch, const std::byte* pixels, std::uint8_t minAlpha, HitMask& mask) const;

    Kind mKind = Kind::Argb;

private:
    int mWidth = 0;
    int mHeight = 0;
};

} // namespace render
