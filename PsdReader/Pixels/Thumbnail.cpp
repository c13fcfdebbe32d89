/*
 * Decodes a JPEG thumbnail from memory into ARGB pixels. The declared size is first weighed
 * against the number of compressed bytes; `JpegDecoder` then requires the picture's own header to
 * match that size, takes in every scan, and only afterwards produces rows. Any libjpeg error or
 * early end of data comes back as `BadThumbnail`.
 */
#include "PsdReader/Fields.h"

#include <algorithm>
#include <csetjmp>

#include <jpeglib.h>

using namespace psd;

namespace {

/// Even a flat progressive picture spends a bit on every 8 by 8 block.
constexpr std::uint64_t kMaxPixelsPerByte = 512;
/// Every scan walks the whole picture, however few bytes it has.
constexpr int kMaxScans = 100;

/// One use of libjpeg, which reports errors by a long jump: `Decode` and the functions below it hold no object with a
/// destructor. The source suspends when it runs dry, so a cut-off picture fails instead of being padded with gray.
class JpegDecoder {
public:
    explicit JpegDecoder(std::span<const std::uint8_t> data) {
        mInfo.err = jpeg_std_error(&mErrors);
        mInfo.client_data = &mJump;
        // libjpeg requires that `error_exit` does not return, so it jumps to the `setjmp` in
        // `Decode`, which must still be on the stack.
        mErrors.error_exit = [](j_common_ptr info) { std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1); };
        mErrors.output_message = [](j_common_ptr) {};

        mSource.next_input_byte = data.data();
        mSource.bytes_in_buffer = data.size();
        mSource.init_source = mSource.term_source = [](j_decompress_ptr) {};
        // FALSE tells libjpeg to suspend. All the data are in the buffer from the start, so a
        // suspension means that they have run out.
        mSource.fill_input_buffer = [](j_decompress_ptr) -> boolean { return FALSE; };
        mSource.skip_input_data = SkipInput;
        mSource.resync_to_restart = jpeg_resync_to_restart;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&mInfo); }
    // `mInfo` keeps pointers to the neighbouring members, so a copy would still refer to the
    // original's.
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    bool Decode(Thumbnail& thumbnail) {
        if (setjmp(mJump) != 0) {
            return false;
        }
        jpeg_create_decompress(&mInfo);
        // Set after `jpeg_create_decompress`, which clears the structure except for the error
        // manager and the client data.
        mInfo.src = &mSource;
        return jpeg_read_header(&mInfo, TRUE) == JPEG_HEADER_OK && mInfo.image_width == thumbnail.width &&
               mInfo.image_height == thumbnail.height && ReadScans() && ReadRows(thumbnail.pixels);
    }

private:
    static void SkipInput(j_decompress_ptr info, long count) {
        // A skip past the end empties the buffer instead of moving the pointer beyond it; the next
        // request for data then suspends.
        const std::size_t skipped = std::min(static_cast<std::size_t>(std::max(count, 0L)), info->src->bytes_in_buffer);
        info->src->next_input_byte += skipped;
        info->src->bytes_in_buffer -= skipped;
    }

    bool ReadScans() {
        // Must be set before `jpeg_start_decompress`. It separates input from output, so the loop
        // below can count scans and stop early before any row is produced.
        mInfo.buffered_image = TRUE;
        if (!jpeg_start_decompress(&mInfo)) {
            return false;
        }
        while (!jpeg_input_complete(&mInfo)) {
            if (jpeg_consume_input(&mInfo) == JPEG_SUSPENDED || mInfo.input_scan_number > kMaxScans) {
                return false;
            }
        }
        return true;
    }

    bool ReadRows(std::vector<Argb>& pixels) {
        const auto components = static_cast<std::size_t>(mInfo.output_components);
        if ((components != 1 && components != 3 && components != 4) ||
            !jpeg_start_output(&mInfo, mInfo.input_scan_number)) {
            return false;
        }
        mRow.resize(mInfo.output_width * components);
        // The size already matches the thumbnail's, so this allocation stays within the limit
        // tested in `PsdReader_DecodeThumbnail`.
        pixels.reserve(std::size_t{mInfo.output_width} * mInfo.output_height);
        while (mInfo.output_scanline < mInfo.output_height) {
            JSAMPROW row = mRow.data();
            if (jpeg_read_scanlines(&mInfo, &row, 1) != 1) {
                return false;
            }
            for (std::size_t at = 0; at < mRow.size(); at += components) {
                pixels.push_back(ToArgb({row + at, components}));
            }
        }
        return jpeg_finish_output(&mInfo) && jpeg_finish_decompress(&mInfo);
    }

    Argb ToArgb(std::span<const JSAMPLE> samples) const {
        if (samples.size() == 1) {
            return MakeArgb(samples[0], samples[0], samples[0]);
        }
        if (samples.size() == 3) {
            return MakeArgb(samples[0], samples[1], samples[2]);
        }
        // An APP14 segment says that the inks are stored inverted.
        const auto light = [&](std::size_t ink) { return mInfo.saw_Adobe_marker ? samples[ink] : 255 - samples[ink]; };
        // Both factors are amounts of light, 255 being no ink. With the marker, samples 128 and
        // black 128 give 128 * 128 / 255 = 64; without it, samples of 0 give 255.
        const auto channel = [&](std::size_t ink) { return static_cast<std::uint8_t>(light(ink) * light(3) / 255); };
        return MakeArgb(channel(0), channel(1), channel(2));
    }

    jpeg_decompress_struct mInfo{};
    jpeg_error_mgr mErrors{};
    jpeg_source_mgr mSource{};
    std::jmp_buf mJump{};
    // A member rather than a local of `ReadRows`, since a long jump would pass over a local's
    // destructor.
    std::vector<JSAMPLE> mRow;
};

} // namespace

Status PsdReader_DecodeThumbnail(Thumbnail& thumbnail, std::uint32_t compressedSize, Context& context) {
    const std::uint64_t pixelCount = std::uint64_t{thumbnail.width} * thumbnail.height;
    // A 160 by 120 thumbnail has 19200 pixels and so needs at least 38 bytes. Both products are
    // computed in 64 bits.
    if (compressedSize > context.cursor.Remaining() || pixelCount > compressedSize * kMaxPixelsPerByte) {
        return Status::BadThumbnail;
    }
    std::vector<std::uint8_t> data(compressedSize);
    // Cut to the bytes really read, so that a short read ends in suspension and not in decoding
    // zeros.
    data.resize(PsdReader_Read(context, data.data(), data.size()));
    // `ReadRows` appends, so old pixels have to go first.
    thumbnail.pixels.clear();
    return JpegDecoder(data).Decode(thumbnail) ? Status::Ok : Status::BadThumbnail;
}
