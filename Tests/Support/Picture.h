#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

/// Pixels as 0xAARRGGBB, top row first.
struct Picture {
    Picture(int pictureWidth, int pictureHeight, std::uint32_t color = 0xFF000000);

    /// Opaque, with no two neighbours alike and no symmetry, so that any shift, blur or flip shows.
    static Picture Noise(int width, int height, std::uint32_t seed = 1);
    /// A PNG, or a DDS of uncompressed 32-bit pixels. Empty when the file cannot be read.
    static Picture Load(const std::string& path);

    std::uint32_t& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    std::uint32_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    Picture Crop(int x, int y, int cropWidth, int cropHeight) const;
    /// Replaces pixels; nothing is blended.
    Picture& Paste(const Picture& other, int x, int y);
    bool SavePng(const std::string& path) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// What the OpenGL device last presented in its off-screen window, opaque.
Picture ReadWindowPixels();

/// The largest difference in any one channel.
int Distance(std::uint32_t a, std::uint32_t b);

/// Whether no channel of any pixel differs by more than `tolerance`. A failure leaves the actual and the expected
/// picture and their difference as PNG files in the temporary folder, and names them.
testing::AssertionResult LooksLike(const Picture& actual, const Picture& expected, int tolerance = 0);

} // namespace test
