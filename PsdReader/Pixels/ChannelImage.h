#pragma once

#include "PsdReader/Fields.h"

namespace psd {

enum class Compression { Raw, RunLength, Zip, ZipPredicted };

struct ChannelShape {
    std::uint64_t width = 0;
    std::uint64_t rows = 0;
    int depth = 8;

    /// Of a rectangle that is not empty.
    static ChannelShape Of(const Rectangle& rectangle, int depth) {
        return {static_cast<std::uint64_t>(rectangle.width), static_cast<std::uint64_t>(rectangle.height), depth};
    }
    std::uint64_t RowBytes() const { return (width * static_cast<std::uint64_t>(depth) + 7) / 8; }
};

Status ToCompression(std::uint16_t code, Compression& compression);

/// Decodes the rest of the current block into one byte per sample: the high byte of a 16-bit sample, 0 for a set bit
/// and 255 for a clear one. Nothing is allocated until the data are known to be long enough for the shape.
Status ReadChannelImage(Context& context, Compression compression, const ChannelShape& shape,
                        std::vector<std::uint8_t>& samples);

/// The zero samples of a channel that is listed but holds no data.
Status MakeBlankChannelImage(Context& context, const ChannelShape& shape, std::vector<std::uint8_t>& samples);

} // namespace psd
