/*
 * Makes, reads, crops, saves and compares pictures held as 32-bit pixels. The PNG and DDS readers
 * and the window reader all deliver the same layout, opaque or not, with the top row first, so
 * pictures from different sources can be compared directly. A file that cannot be read gives a
 * picture of 0 by 0. LooksLike builds on Distance for each pixel and on SavePng for the evidence
 * of a failure.
 */
#include "Tests/Support/Picture.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

namespace test {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kDifferenceColor = 0xFFFF00FF;

std::string FailurePrefix() {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test != nullptr ? test->name() : "picture";
    // The name of a parameterized test contains a slash, which would be taken for a folder:
    // "Draws/2" becomes "Draws-2".
    std::replace(name.begin(), name.end(), '/', '-');
    return testing::TempDir() + name;
}

Picture LoadDds(const std::string& path) {
    constexpr std::streamoff kHeightOffset = 12;
    constexpr std::streamoff kPixelsOffset = 128;
    std::ifstream file(path, std::ios::binary);
    std::array<char, 4> signature{};
    std::array<std::uint32_t, 2> size{};
    file.read(signature.data(), signature.size());
    // A DDS header holds the height before the width, so size[0] is the height and size[1] the
    // width.
    file.seekg(kHeightOffset).read(reinterpret_cast<char*>(size.data()), sizeof(size));
    if (!file || std::string_view(signature.data(), signature.size()) != "DDS ") {
        return {0, 0};
    }
    Picture picture(static_cast<int>(size[1]), static_cast<int>(size[0]));
    file.seekg(kPixelsOffset)
        .read(reinterpret_cast<char*>(picture.pixels.data()),
              static_cast<std::streamsize>(picture.pixels.size() * sizeof(std::uint32_t)));
    // A file with fewer than width * height * 4 bytes of pixels puts the stream in a failed state,
    // and the half-filled picture is dropped.
    return file ? picture : Picture(0, 0);
}

} // namespace

// The members are initialised in the order of their declaration, so width and height are set
// before their product sizes the pixels.
Picture::Picture(int pictureWidth, int pictureHeight, std::uint32_t color)
    : width(pictureWidth), height(pictureHeight), pixels(static_cast<std::size_t>(width) * height, color) {}

Picture Picture::Noise(int width, int height, std::uint32_t seed) {
    Picture picture(width, height);
    std::mt19937 random(seed);
    for (std::uint32_t& pixel : picture.pixels) {
        pixel = static_cast<std::uint32_t>(random()) | kOpaque;
    }
    return picture;
}

Picture Picture::Load(const std::string& path) {
    if (path.ends_with(".dds")) {
        return LoadDds(path);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return {0, 0};
    }
    // On a little-endian machine the bytes blue, green, red, alpha read as 0xAARRGGBB. The format
    // has to be set between the two calls, since the first fills in the file's own.
    image.format = PNG_FORMAT_BGRA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    return png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0 ? picture : Picture(0, 0);
}

Picture Picture::Crop(int x, int y, int cropWidth, int cropHeight) const {
    // Pasting at the negated corner brings pixel (x, y) to (0, 0). What lies outside the source
    // stays opaque black: a crop 4 wide at x = 8 from a picture 10 wide has two copied columns and
    // two black ones.
    return Picture(cropWidth, cropHeight).Paste(*this, -x, -y);
}

Picture& Picture::Paste(const Picture& other, int x, int y) {
    // The loops cover only the overlap of both pictures, so a paste may hang over any edge or miss
    // entirely.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            At(column, row) = other.At(column - x, row - y);
        }
    }
    return *this;
}

bool Picture::SavePng(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

Picture ReadWindowPixels() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    Picture bottomUp(width, height);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());

    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // OpenGL delivers the bottom row first, so with a height of 600 row 0 comes from row
            // 599. The alpha left in the frame buffer is overwritten.
            picture.At(x, y) = bottomUp.At(x, height - 1 - y) | kOpaque;
        }
    }
    return picture;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    int distance = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Channels are compared one by one and not added up: 0xFF102030 and 0xFF132530 differ by
        // 3, 5 and 0, which gives 5.
        distance =
            std::max(distance, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return distance;
}

testing::AssertionResult LooksLike(const Picture& actual, const Picture& expected, int tolerance) {
    // Sizes have to match before any pixel is compared, since both pictures are read at the same
    // coordinates. This failure saves no files.
    if (actual.width != expected.width || actual.height != expected.height) {
        return testing::AssertionFailure() << "the picture is " << actual.width << " by " << actual.height
                                           << " and not " << expected.width << " by " << expected.height;
    }
    Picture difference(actual.width, actual.height);
    testing::Message first;
    int wrong = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (Distance(actual.At(x, y), expected.At(x, y)) <= tolerance) {
                continue;
            }
            difference.At(x, y) = kDifferenceColor;
            if (wrong++ == 0) {
                // Only the first wrong pixel is described. Its coordinates come before std::hex,
                // which stays in force for the rest of the stream.
                first << x << ", " << y << " is " << std::hex << actual.At(x, y) << " and not " << expected.At(x, y);
            }
        }
    }
    if (wrong == 0) {
        return testing::AssertionSuccess();
    }
    // The prefix depends on the test's name alone, so a later failure in the same test overwrites
    // these files.
    const std::string prefix = FailurePrefix();
    actual.SavePng(prefix + ".actual.png");
    expected.SavePng(prefix + ".expected.png");
    difference.SavePng(prefix + ".difference.png");
    return testing::AssertionFailure() << wrong << " pixels differ; " << first << "; see " << prefix << ".*.png";
}

} // namespace test
