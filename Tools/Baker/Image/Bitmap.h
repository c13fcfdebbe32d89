#pragma once

#include "Tools/Baker/Base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace baker {

/// Colour is not multiplied by alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    bool operator==(const Bitmap&) const = default;
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Rect Bounds() const { return {0, 0, mWidth, mHeight}; }
    bool Empty() const { return mPixels.empty(); }
    Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }

    /// The smallest rectangle that holds every pixel that is not fully transparent.
    Rect InkBounds() const;
    /// Where `area` reaches beyond the bitmap, the edge pixels repeat.
    Bitmap Cropped(const Rect& area) const;
    void Paste(const Bitmap& source, int left, int top);
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedColour();

    void SavePng(const std::filesystem::path& path) const;
    /// Uncompressed 32-bit pixels, which the game copies to the device without decoding.
    void SaveDds(const std::filesystem::path& path) const;
    /// As DDS or as PNG, by the extension of `path`.
    void Save(const std::filesystem::path& path) const;

private:
    Pixel ColourAround(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

/// The mean of some pixels, in which each counts as much as it is opaque.
class PixelMean {
public:
    void Add(Pixel pixel);
    Pixel Value() const;

private:
    uint64_t mRed = 0;
    uint64_t mGreen = 0;
    uint64_t mBlue = 0;
    uint64_t mAlpha = 0;
    uint64_t mCount = 0;
};

} // namespace baker
