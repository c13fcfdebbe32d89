/*
 * Expands zlib data into a buffer whose size the caller fixes, and optionally turns rows of
 * differences back into samples. The predicted form inflates everything first and then sums each
 * row in place, so no second buffer is needed.
 */
#include "PsdReader/PsdReader.h"

#include <algorithm>
#include <limits>

#define ZLIB_CONST
#include <zlib.h>

using namespace psd;

namespace {

/// zlib counts in 32 bits.
uInt Portion(std::ptrdiff_t bytes) {
    // A longer span is fed in pieces: the loop in `PsdReader_Inflate` asks again with what is
    // left.
    return static_cast<uInt>(std::min<std::int64_t>(bytes, std::numeric_limits<uInt>::max()));
}

void AccumulateBytes(std::span<std::uint8_t> row) {
    for (std::size_t at = 1; at < row.size(); ++at) {
        row[at] += row[at - 1];
    }
}

// Sums big-endian pairs so that a carry crosses bytes: 00 FF, 00 01 becomes 00 FF, 01 00. Only the
// low 16 bits are kept, and an odd last byte stays as it is.
void AccumulateWords(std::span<std::uint8_t> row) {
    unsigned sum = 0;
    for (std::size_t at = 0; at + 1 < row.size(); at += 2) {
        sum += unsigned{row[at]} << 8 | row[at + 1];
        row[at] = static_cast<std::uint8_t>(sum >> 8);
        row[at + 1] = static_cast<std::uint8_t>(sum);
    }
}

} // namespace

Status PsdReader_Inflate(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> destination) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return Status::InflateFailed;
    }
    stream.next_in = compressed.data();
    stream.next_out = destination.data();
    const std::uint8_t* const inputEnd = compressed.data() + compressed.size();
    std::uint8_t* const outputEnd = destination.data() + destination.size();
    int result = Z_OK;
    while (result == Z_OK && stream.next_out != outputEnd) {
        stream.avail_in = Portion(inputEnd - stream.next_in);
        stream.avail_out = Portion(outputEnd - stream.next_out);
        result = inflate(&stream, Z_PARTIAL_FLUSH);
    }
    inflateEnd(&stream);
    // Z_OK here means that the destination is full. Input that runs out before the stream's end
    // makes zlib report Z_BUF_ERROR and fails; only a stream that ends properly may be short and
    // get the zero fill.
    if (result != Z_OK && result != Z_STREAM_END) {
        return Status::InflateFailed;
    }
    std::fill(stream.next_out, outputEnd, 0);
    return Status::Ok;
}

Status PsdReader_InflatePredicted(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> destination,
                                  std::size_t rowSamples, int depth) {
    PSD_TRY(PsdReader_Inflate(compressed, destination));
    const std::size_t rowBytes = depth == 16 ? 2 * rowSamples : rowSamples;
    const auto accumulate = depth == 16 ? AccumulateWords : AccumulateBytes;
    // Sums restart at each row, whose first sample is stored whole. The test of `rowBytes`
    // prevents an endless loop when a row has no samples, and the last row may be partial.
    for (std::size_t at = 0; rowBytes > 0 && at < destination.size(); at += rowBytes) {
        accumulate(destination.subspan(at, std::min(rowBytes, destination.size() - at)));
    }
    return Status::Ok;
}
