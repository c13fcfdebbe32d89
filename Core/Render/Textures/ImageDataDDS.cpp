/*
 * Reads a DDS picture in two steps that share one stream. Load takes the header, settles the pixel
 * kind and size, and checks that enough bytes follow; ReadPixels later copies the rows from where
 * Load stopped, so it needs a successful Load and a stream that is still open. A row holds pixels
 * for Argb and 4x4 blocks otherwise, which RowCount and RowBytes hide from both steps. The hit
 * mask is then filled from the copied data.
 */
#include "Core/Render/Textures/ImageDataDDS.h"

#include "Core/Base/BinaryReader.h"

#include <array>
#include <cstring>
#include <optional>

namespace render {

namespace {

using Kind = ImageData::Kind;
using Code = std::array<char, 4>;

// Read from the stream as raw bytes, so field order and sizes must stay as in the file: 4 + 8 + 4
// + 4 + 60 + 4 + 4 + 40 = 128.
struct Header {
    Code signature;
    std::array<std::uint32_t, 2> sizeAndFlags;
    std::uint32_t height;
    std::uint32_t width;
    std::array<std::uint32_t, 15> unused;
    std::uint32_t formatFlags;
    Code formatCode;
    std::array<std::uint32_t, 10> masksAndCaps;
};
static_assert(sizeof(Header) == 128);

constexpr std::uint32_t kHasFormatCode = 4;
constexpr std::uint8_t kMinSolidAlpha = 11;
constexpr unsigned kOpaque = 255;
constexpr int kBlockSide = 4;

std::string_view TextOf(const Code& code) {
    return {code.data(), code.size()};
}

// Without the flag the pixels are taken as 32-bit and the masks are not looked at. A code that is
// not in the table gives no kind, which Load turns into a failure.
std::optional<Kind> KindOf(const Header& header) {
    if ((header.formatFlags & kHasFormatCode) == 0) {
        return Kind::Argb;
    }
    constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"DXT1", Kind::Dxt1}, {"DXT3", Kind::Dxt3}, {"DXT5", Kind::Dxt5}};
    for (const auto& [code, kind] : kKinds) {
        if (code == TextOf(header.formatCode)) {
            return kind;
        }
    }
    return std::nullopt;
}

int BlockBytes(Kind kind) {
    return kind == Kind::Dxt1 ? 8 : 16;
}

// Rounds up, since a partly used block is stored whole: 5 pixels take (5 + 3) / 4 = 2 blocks.
int BlocksAcross(int pixels) {
    return (pixels + kBlockSide - 1) / kBlockSide;
}

// Counts from the lowest bit: Bits(0xABCD, 4, 8) is 0xBC. The count must stay below 32, or the
// shift is undefined.
unsigned Bits(std::uint64_t word, unsigned first, unsigned count) {
    return static_cast<unsigned>(word >> first) & ((1U << count) - 1);
}

/// Two 16-bit colours, then two bits a pixel. Unless the first colour is the larger, the last index is transparent.
unsigned Dxt1Alpha(std::uint64_t block, unsigned pixel) {
    const bool hasHoles = Bits(block, 0, 16) <= Bits(block, 16, 16);
    return hasHoles && Bits(block, 32 + 2 * pixel, 2) == 3 ? 0 : kOpaque;
}

// Stretches four bits to the full range: 15 * 17 = 255. The smallest alpha above zero becomes 17,
// which already counts as solid.
unsigned Dxt3Alpha(std::uint64_t block, unsigned pixel) {
    return Bits(block, 4 * pixel, 4) * 17;
}

/// Two 8-bit alphas, then three bits a pixel: the two ends, and the steps between them.
unsigned Dxt5Alpha(std::uint64_t block, unsigned pixel) {
    const unsigned first = Bits(block, 0, 8);
    const unsigned second = Bits(block, 8, 8);
    const unsigned index = Bits(block, 16 + 3 * pixel, 3);
    if (index < 2) {
        return index == 0 ? first : second;
    }
    // With ends 200 and 60 there are seven steps, and index 2 gives (6 * 200 + 1 * 60) / 7 = 180.
    // With ends 50 and 100 there are five, and index 3 gives (3 * 50 + 2 * 100) / 5 = 70.
    const unsigned steps = first > second ? 7 : 5;
    // Reached only with five steps, where indices 6 and 7 are left over for fully clear and fully
    // opaque.
    if (index > steps) {
        return index == 6 ? 0 : kOpaque;
    }
    return ((steps - (index - 1)) * first + (index - 1) * second) / steps;
}

} // namespace

LFResultEnum ImageDataDDS::Load(base::Stream& stream, std::u16string_view /*extension*/) {
    base::BinaryReader reader(stream);
    const auto header = reader.Read<Header>();
    const std::optional<Kind> kind = KindOf(header);
    if (TextOf(header.signature) != "DDS " || !kind) {
        return LFResultEnum::Failure;
    }
    mKind = *kind;
    mStream = &stream;
    LF_TRY(SetSize(header.width, header.height));
    // RowCount and RowBytes depend on the kind and the size, so both are set before this. A 5x5
    // DXT1 picture needs 2 rows of 16 bytes.
    return ResultOf(reader.Remaining() >= static_cast<std::size_t>(RowCount()) * RowBytes());
}

LFResultEnum ImageDataDDS::ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) {
    LF_TRY(ReadRows(*mStream, RowCount(), RowBytes(), pitch, destination));
    if (mKind == Kind::Argb) {
        MarkSolidPixels(pitch, destination, kMinSolidAlpha, mask);
    } else {
        MarkSolidBlocks(pitch, destination, mask);
    }
    return LFResultEnum::Ok;
}

int ImageDataDDS::RowCount() const {
    return mKind == Kind::Argb ? GetHeight() : BlocksAcross(GetHeight());
}

int ImageDataDDS::RowBytes() const {
    return mKind == Kind::Argb ? GetWidth() * kBytesPerPixel : BlocksAcross(GetWidth()) * BlockBytes(mKind);
}

void ImageDataDDS::MarkSolidBlocks(std::size_t pitch, const std::byte* blocks, HitMask& mask) const {
    const auto alphaOf = mKind == Kind::Dxt1 ? Dxt1Alpha : mKind == Kind::Dxt3 ? Dxt3Alpha : Dxt5Alpha;
    for (int y = 0; y < GetHeight(); ++y) {
        const std::byte* row = blocks + y / kBlockSide * pitch;
        for (int x = 0; x < GetWidth(); ++x) {
            // In every kind the first eight bytes of a block decide its alphas.
            std::uint64_t block = 0;
            // Copied, not cast, so the block needs no alignment. The alpha functions expect its
            // first byte in the lowest bits, as on a little-endian machine.
            std::memcpy(&block, row + x / kBlockSide * BlockBytes(mKind), sizeof(block));
            // Pixels are numbered line by line within the block: x = 5, y = 6 is pixel 2 * 4 + 1 =
            // 9.
            if (alphaOf(block, y % kBlockSide * kBlockSide + x % kBlockSide) >= kMinSolidAlpha) {
                mask.SetSolid(x, y);
            }
        }
    }
}

} // namespace render
