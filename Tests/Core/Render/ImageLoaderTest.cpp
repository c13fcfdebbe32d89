/*
 * Decodes pictures from memory and checks both the pixels written and the mask of solid ones.
 * Decode does the work for all tests: it loads through the shared ImageLoader, reads into a
 * destination with spare room in each row, then turns the mask into text. A refused picture comes
 * back as an empty optional. The alpha from which a pixel is solid depends on the format, so the
 * tests use values on both sides of each limit.
 */
#include "Core/Render/Textures/ImageLoader.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/Path.h"
#include "Tests/Core/Render/SampleFiles.h"

#include <gmock/gmock.h>

#include <fstream>

namespace render {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::uint32_t>;
using Blocks = std::vector<std::uint64_t>;

// Marks the words that ReadPixels should leave alone. Decode strips them, so a write into the
// spare room of a row shows up as extra words. A test pixel must not have this value.
constexpr std::uint32_t kUnwritten = 0xDEADBEEF;

struct Decoded {
    /// Of the destination, without the words that were left alone.
    Words words;
    /// '#' for a solid pixel; a blank after each row.
    std::string mask;
};

/// Into a destination whose rows are longer than any picture's here.
std::optional<Decoded> Decode(std::string_view bytes, std::u16string_view extension,
                              const base::ImageInfo* info = nullptr) {
    constexpr std::size_t kPitchWords = 20;
    base::MemoryStream stream(bytes);
    const auto data = ImageLoader::Instance().Load(stream, extension, info);
    if (data == nullptr) {
        return std::nullopt;
    }
    Decoded decoded{Words(kPitchWords * data->GetHeight(), kUnwritten), {}};
    HitMask mask(data->GetWidth(), data->GetHeight());
    EXPECT_EQ(data->ReadPixels(kPitchWords * 4, reinterpret_cast<std::byte*>(decoded.words.data()), mask),
              LFResultEnum::Ok);
    std::erase(decoded.words, kUnwritten);
    for (int y = 0; y < data->GetHeight(); ++y) {
        for (int x = 0; x < data->GetWidth(); ++x) {
            decoded.mask += mask.IsSolid(x, y) ? '#' : '.';
        }
        decoded.mask += ' ';
    }
    return decoded;
}

// A file that cannot be opened yields an empty string; DecodePicture then throws from value()
// instead of comparing nothing.
std::string ReadPicture(const std::string& name) {
    std::ifstream file(TESSARINE_TEST_PICTURES + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Decoded DecodePicture(const std::string& name) {
    return Decode(ReadPicture(name), file::GetExtension(base::StringToWide(name))).value();
}

TEST(ImageLoader, DecodesEveryFormatUprightWithPixelsSolidFromAlpha50) {
    // Green has an alpha of 0x32 = 50 and is solid, blue has 0x31 = 49 and is not. The order of
    // the words shows that the rows run from top to bottom, even for the file stored bottom up.
    for (const char* name : {"rgba.png", "palette.png", "bottom_up.tga", "top_down.tga"}) {
        const Decoded decoded = DecodePicture(name);
        EXPECT_THAT(decoded.words, ElementsAre(0xFFFF0000, 0x3200FF00, 0x310000FF, 0xFFFFFFFF)) << name;
        EXPECT_EQ(decoded.mask, "## .# ") << name;
    }
    for (const char* name : {"opaque.bmp", "opaque.gif"}) {
        const Decoded decoded = DecodePicture(name);
        EXPECT_THAT(decoded.words, ElementsAre(0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF)) << name;
        EXPECT_EQ(decoded.mask, "## ## ") << name;
    }
    // Lossy compression may shift the colours a little, so only the upper four bits of each
    // channel are compared, but all of the alpha.
    constexpr std::uint32_t kLosslessBits = 0xFFF0F0F0;
    const Decoded photo = DecodePicture("red_over_blue.jpg");
    EXPECT_EQ(photo.words.front() & kLosslessBits, 0xFFF00000);
    EXPECT_EQ(photo.words.back() & kLosslessBits, 0xFF0000F0);
}

TEST(ImageLoader, ReadsRawLayersWithPixelsSolidFromAlpha10) {
    const Words pixels{0x0A000000, 0x09FFFFFF, 0x00123456, 0xFF654321};
    base::ImageInfo layer(u"layer", {7, 7, 2, 2}, 255, 0, base::ImageInfo::Pixels::Raw, 1.0f);
    const Decoded decoded = Decode(BytesOf(pixels), u"", &layer).value();
    EXPECT_EQ(decoded.words, pixels);
    EXPECT_EQ(decoded.mask, "#. .# ");

    // Three rows need 24 bytes and there are only 16.
    layer.rect.height = 3;
    EXPECT_FALSE(Decode(BytesOf(pixels), u"", &layer));
}

TEST(ImageLoader, CopiesOnlyTheTopLevelOfADdsWithPixelsSolidFromAlpha11) {
    const Words levels{0x0B000001, 0x0AFFFFFF, 0xFF000003, 0x00000004, 0xFF999999};
    const Decoded decoded = Decode(MakeDds(2, 2, "", BytesOf(levels), 2), u".dds").value();
    // The fifth word belongs to the second level and must not be copied.
    EXPECT_EQ(decoded.words, Words(levels.begin(), levels.end() - 1));
    EXPECT_EQ(decoded.mask, "#. #. ");

    // The bytes of the mask straddle the rows.
    Words everyThird(15);
    // Counted across rows of five, the solid texels are 0 and 3, then 6 and 9, then 12.
    for (std::size_t i = 0; i < everyThird.size(); i += 3) {
        everyThird[i] = 0xFF000000;
    }
    EXPECT_EQ(Decode(MakeDds(5, 3, "", BytesOf(everyThird)), u".dds").value().mask, "#..#. .#..# ..#.. ");
}

TEST(ImageLoader, PassesCompressedBlocksOnAndDecodesTheirAlphaForTheMask) {
    // Indices count up from the first pixel: 0 to 3 in the two-bit rows, 0 to 7 in the three-bit ones.
    constexpr std::uint64_t kTwoBitRamp = 0xE4ULL << 32;
    constexpr std::uint64_t kThreeBitRamp = 076543210ULL << 16;
    constexpr std::uint64_t kColors = ~0ULL;
    // In DXT1 the first colour being the greater means four opaque colours; otherwise index 3 is
    // transparent, as at the end of the second block. The case one pixel wide also has an index 3
    // outside the picture, which must be ignored. DXT3 has four bits of alpha a pixel. In DXT5 an
    // alpha pair of 0x26 and 0 gives index 6 the value 2 * 38 / 7 = 10.86, which is cut down to 10
    // and so is not solid.
    const struct {
        std::string_view format;
        std::uint32_t width, height;
        Blocks blocks;
        std::string_view mask;
    } cases[] = {
        {"DXT1", 8, 1, {kTwoBitRamp | 0x0001'0002, kTwoBitRamp | 0x0002'0002}, "#######. "},
        {"DXT1", 1, 6, {0x03ULL << 32, 0x0CULL << 32 | 0x0300ULL << 32}, ". # # # # . "},
        {"DXT3", 5, 2, {0x000F'F010, kColors, 0x0001'0000, kColors}, ".#.#. #...# "},
        {"DXT5", 4, 2, {kThreeBitRamp | 0x0026, kColors}, "#.## ##.. "},
        {"DXT5", 4, 2, {kThreeBitRamp | 0x1B00, kColors}, ".#.. ##.# "},
    };
    for (const auto& [format, width, height, blocks, mask] : cases) {
        const Decoded decoded = Decode(MakeDds(width, height, format, BytesOf(blocks)), u".dds").value();
        EXPECT_EQ(decoded.mask, mask) << format;
        EXPECT_EQ(BytesOf(decoded.words), BytesOf(blocks)) << format;
    }
}

// Extensions are matched in lower case and must fit the content. A DXT1 picture five pixels wide
// needs two blocks, not one. The huge sizes guard against overflow: 0x10000 squared times 4 bytes
// is 0 in 32 bits, and 0xFFFFFFFF squared times 4 is 4, which would seem to fit the 8 bytes given.
TEST(ImageLoader, RefusesDamagedFilesAndUnknownExtensions) {
    const std::string png = ReadPicture("rgba.png");
    const std::string block(8, '\0');
    const std::pair<std::string, std::u16string_view> cases[] = {
        {png, u".PNG"},
        {png, u".tif"},
        {png, u""},
        {png, u".jpg"},
        {"", u".tga"},
        {"XDS " + MakePlainDds(1, 1).substr(4), u".dds"},
        {MakePlainDds(1, 1).substr(0, 100), u".dds"},
        {MakeDds(4, 4, "DXT2", block + block), u".dds"},
        {MakeDds(5, 4, "DXT1", block), u".dds"},
        {MakeDds(0, 4, "DXT1", block), u".dds"},
        {MakeDds(0x10000, 0x10000, "", block), u".dds"},
        {MakeDds(0xFFFFFFFF, 0xFFFFFFFF, "", block), u".dds"},
    };
    for (const auto& bad : cases) {
        EXPECT_FALSE(Decode(bad.first, bad.second)) << "case " << &bad - cases;
    }
    for (const std::string& whole : {png, ReadPicture("palette.png")}) {
        // Stops one byte short of the whole file, so each proper prefix is tried, the empty one
        // included.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_FALSE(Decode(whole.substr(0, length), u".png")) << "cut to " << length;
        }
    }
    EXPECT_TRUE(Decode(png, u".png")) << "a failure must leave the decoder usable";
}

} // namespace
} // namespace render
