/*
 * Decodes the stored image of one channel into one byte per pixel. `ReadChannelImage` first checks
 * that the size can be computed and that the bytes left could plausibly fill it, and only then
 * allocates, decompresses and converts 16-bit or 1-bit samples. Compressed data passes through a
 * scratch buffer in the context, which also keeps a running total for images with too little data
 * behind them. Both entry points draw on that total, so one image can use up what a later one
 * needs.
 */
#include "PsdReader/Pixels/ChannelImage.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace psd {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The most that one stored byte can decode to.
constexpr std::uint64_t kMaxRunLengthRatio = 64;
// A repeat run makes at most 128 bytes out of 2, hence the 64 above; deflate cannot exceed about
// 1032 to 1.
constexpr std::uint64_t kMaxZipRatio = 1032;

/// Blank channels and zlib streams that end early are legal, but get only this many bytes per byte of the file.
constexpr std::uint64_t kUnbackedRatio = 64;

/// Far beyond any file, and small enough that no arithmetic on sizes overflows.
constexpr std::uint64_t kMaxImageBytes = std::numeric_limits<std::size_t>::max() / 256;

bool IsAddressable(const ChannelShape& shape) {
    // Divides instead of multiplying, so the test itself cannot overflow; callers may multiply
    // `RowBytes()` by `rows` only after it. No rows would mean a division by zero.
    return shape.rows == 0 || shape.RowBytes() <= kMaxImageBytes / shape.rows;
}

bool ClaimUnbacked(Context& context, std::uint64_t bytes) {
    // The total grows even when the claim is refused, and is not given back here. A file of 1000
    // bytes allows up to 64063, as 64063 / 64 is still 1000.
    context.unbackedBytes += bytes;
    return context.unbackedBytes / kUnbackedRatio <= context.cursor.FileLength();
}

bool CanFill(Context& context, Compression compression, std::uint64_t imageBytes) {
    const std::uint64_t stored = context.cursor.Remaining();
    switch (compression) {
    case Compression::Raw:
        return imageBytes <= stored;
    case Compression::RunLength:
        return imageBytes / kMaxRunLengthRatio <= stored;
    default:
        // The claim is made only when the ratio test fails, so images with enough data cost
        // nothing. An image of 1032000 bytes needs 1000 stored ones to pass without it.
        return imageBytes / kMaxZipRatio <= stored || ClaimUnbacked(context, imageBytes);
    }
}

Bytes ReadRestOfBlock(Context& context) {
    std::vector<std::uint8_t>& buffer = context.scratch.compressed;
    const std::size_t length = context.cursor.Remaining();
    // The buffer only ever grows here, which saves clearing it again for each channel. The
    // returned view covers just the bytes read now, and is good until the buffer is next changed.
    buffer.resize(std::max(buffer.size(), length));
    return {buffer.data(), PsdReader_Read(context, buffer.data(), length)};
}

/// False when the runs do not fill the row; what they hold beyond it is dropped.
bool UnpackRow(Bytes packed, std::span<std::uint8_t> row) {
    constexpr std::size_t kNoOperation = 128;
    constexpr std::size_t kRepeatBase = 257;
    // A run needs its header and at least one more byte, so a single byte left at the end can add
    // nothing.
    while (!row.empty() && packed.size() >= 2) {
        // Below 128 the header announces header + 1 literal bytes, above it 257 - header copies of
        // the next byte, and 128 itself does nothing. So 2 copies three bytes and 254 repeats one
        // byte three times. Both counts are cut to the room left in the row.
        const std::size_t header = packed[0];
        packed = packed.subspan(1);
        std::size_t count = 0;
        if (header < kNoOperation) {
            count = std::min({header + 1, packed.size(), row.size()});
            std::memcpy(row.data(), packed.data(), count);
            packed = packed.subspan(count);
        } else if (header > kNoOperation) {
            count = std::min(kRepeatBase - header, row.size());
            std::memset(row.data(), packed[0], count);
            packed = packed.subspan(1);
        }
        row = row.subspan(count);
    }
    return row.empty();
}

Status UnpackRows(Bytes data, const ChannelShape& shape, std::span<std::uint8_t> image) {
    // The data opens with a 16-bit packed length for each row, and the packed rows follow that
    // table.
    if (data.size() / 2 < shape.rows) {
        return Status::ShortData;
    }
    const std::size_t rowBytes = shape.RowBytes();
    Bytes packed = data.subspan(2 * shape.rows);
    for (std::size_t row = 0; row < shape.rows; ++row) {
        const std::size_t length = std::size_t{data[2 * row]} << 8 | data[2 * row + 1];
        // The length is tested first, because `first` must not be asked for more than there is.
        if (length > packed.size() || !UnpackRow(packed.first(length), image.subspan(row * rowBytes, rowBytes))) {
            return Status::ShortData;
        }
        // Moves on by the stated length, not by what the row used up, so surplus bytes do not
        // shift the next row.
        packed = packed.subspan(length);
    }
    return Status::Ok;
}

Status Decompress(Context& context, Compression compression, const ChannelShape& shape, std::span<std::uint8_t> image) {
    switch (compression) {
    case Compression::Raw:
        return PsdReader_Read(context, image.data(), image.size()) == image.size() ? Status::Ok : Status::ShortData;
    case Compression::RunLength:
        return UnpackRows(ReadRestOfBlock(context), shape, image);
    case Compression::Zip:
        return PsdReader_Inflate(ReadRestOfBlock(context), image);
    default:
        // A row of 1-bit samples can have fewer bytes than pixels, and the smaller of the two is
        // passed on.
        return PsdReader_InflatePredicted(ReadRestOfBlock(context), image, std::min(shape.width, shape.RowBytes()),
                                          shape.depth);
    }
}

void KeepHighBytes(std::vector<std::uint8_t>& samples) {
    const std::size_t count = samples.size() / 2;
    for (std::size_t index = 0; index < count; ++index) {
        // Samples are stored high byte first, so 0x12 0x34 becomes 0x12. Going forwards is fine in
        // place, as the source is never behind the target.
        samples[index] = samples[2 * index];
    }
    samples.resize(count);
}

void ExpandBits(const ChannelShape& shape, std::vector<std::uint8_t>& samples) {
    const std::size_t rowBytes = shape.RowBytes();
    // Growing the vector keeps the packed bytes at its front, where the loop still reads them.
    samples.resize(shape.width * shape.rows);
    // Backwards, so that no byte is overwritten before its bits are read.
    for (std::size_t row = shape.rows; row-- > 0;) {
        for (std::size_t x = shape.width; x-- > 0;) {
            // The leftmost pixel is the highest bit: pixel 9 of a row is bit 6 of its second byte.
            // A set bit becomes 0 and a clear one 255.
            const bool set = IsBitSet(samples[row * rowBytes + x / 8], static_cast<int>(7 - x % 8));
            samples[row * shape.width + x] = set ? 0 : 255;
        }
    }
}

} // namespace

Status ToCompression(std::uint16_t code, Compression& compression) {
    compression = static_cast<Compression>(code);
    return compression <= Compression::ZipPredicted ? Status::Ok : Status::UnsupportedCompression;
}

Status ReadChannelImage(Context& context, Compression compression, const ChannelShape& shape,
                        std::vector<std::uint8_t>& samples) {
    // Must come before the resize, so that a small file cannot demand a huge allocation. The order
    // within the test matters too, as the product is formed only for an addressable shape.
    if (!IsAddressable(shape) || !CanFill(context, compression, shape.RowBytes() * shape.rows)) {
        return Status::ShortData;
    }
    samples.resize(shape.RowBytes() * shape.rows);
    // An image without pixels succeeds without touching the cursor.
    if (samples.empty()) {
        return Status::Ok;
    }
    PSD_TRY(Decompress(context, compression, shape, samples));
    if (shape.depth == 16) {
        KeepHighBytes(samples);
    } else if (shape.depth == 1) {
        ExpandBits(shape, samples);
    }
    return Status::Ok;
}

Status MakeBlankChannelImage(Context& context, const ChannelShape& shape, std::vector<std::uint8_t>& samples) {
    if (!IsAddressable(shape) || !ClaimUnbacked(context, shape.width * shape.rows)) {
        return Status::ShortData;
    }
    // For 1-bit images blank is 255, the value `ExpandBits` gives a clear bit; for other depths it
    // is 0.
    samples.assign(shape.width * shape.rows, shape.depth == 1 ? 255 : 0);
    return Status::Ok;
}

} // namespace psd
