#include "PsdReader/Pixels/ChannelImage.h"
#include "PsdReader/Pixels/Color.h"

using namespace psd;

namespace {

constexpr std::uint32_t kPatternVersion = 1;
constexpr std::uint32_t kImageVersion = 3;
constexpr std::size_t kColorTableEntries = 256;
constexpr std::uint32_t kChannelHeaderBytes = 23;
/// A channel's header begins with a 32-bit depth and a rectangle, which repeat what is known.
constexpr int kRepeatedHeaderBytes = 20;

/// Moves to the next written channel and returns its length; nothing when no more follow.
std::optional<std::uint32_t> FindWrittenChannel(Context& context) {
    while (context.cursor.Remaining() > 0) {
        // An unwritten channel is a zero flag, alone or with a length and data. A length is never as small as a flag.
        const std::uint32_t word = PsdReader_ReadU32(context);
        if (word >= kChannelHeaderBytes) {
            const Block unwritten(context.cursor, word);
        } else if (word != 0) {
            if (const std::uint32_t length = PsdReader_ReadU32(context); length > 0) {
                return length;
            }
        }
    }
    return std::nullopt;
}

Status ReadChannel(Context& context, const Rectangle& rectangle, std::vector<std::uint8_t>& samples) {
    PsdReader_Skip(context, kRepeatedHeaderBytes);
    // A pattern keeps the depth that it was made with, whatever document it is put into.
    const int depth = PsdReader_ReadU16(context);
    const ChannelShape shape = ChannelShape::Of(rectangle, IsSupportedDepth(depth) ? depth : context.depth);
    Compression compression{};
    PSD_TRY(ToCompression(PsdReader_ReadU8(context), compression));
    return ReadChannelImage(context, compression, shape, samples);
}

/// The written channels are the colours and then the transparency.
Status ReadPixels(Context& context, Pattern& pattern) {
    Planes planes;
    for (std::size_t index = 0; index <= ColorPlaneCount(pattern.mode); ++index) {
        const std::optional<std::uint32_t> length = FindWrittenChannel(context);
        if (!length) {
            break;
        }
        const Block channel(context.cursor, *length);
        std::vector<std::uint8_t>& samples = context.scratch.planes[index];
        PSD_TRY(ReadChannel(context, pattern.rectangle, samples));
        planes.pixelCount = samples.size();
        planes.Set(pattern.mode, index, samples.data());
    }
    return ConvertPixels(pattern.mode, planes, {pattern.colorTable, std::nullopt}, pattern.pixels);
}

Status ReadImage(Context& context, Pattern& pattern) {
    pattern.imageVersion = PsdReader_ReadU32(context);
    if (pattern.mode == ColorMode::Indexed && pattern.imageVersion != kImageVersion) {
        // That was the trailer which some writers put behind the colour table.
        pattern.imageVersion = PsdReader_ReadU32(context);
    }
    const Block image(context.cursor, PsdReader_ReadU32(context));
    pattern.rectangle = ReadRectangle(context);
    pattern.channelCount = PsdReader_ReadU32(context);
    return pattern.rectangle.IsEmpty() ? Status::Ok : ReadPixels(context, pattern);
}

} // namespace

Status PsdReader_ReadPattern(Context& context) {
    const Block block(context.cursor, PsdReader_ReadU32(context), 4);
    if (PsdReader_ReadU32(context) != kPatternVersion) {
        return Status::BadPatternVersion;
    }
    Pattern& pattern = context.patterns.emplace_back();
    PSD_TRY(ToColorMode(PsdReader_ReadU32(context), pattern.mode));
    pattern.height = PsdReader_ReadU16(context);
    pattern.width = PsdReader_ReadU16(context);
    pattern.name = ReadUnicodeString(context);
    pattern.id = ReadPascalString(context);
    if (pattern.mode == ColorMode::Indexed) {
        pattern.colorTable = ReadList(context, kColorTableEntries, 3, ReadRgb);
    }
    return ReadImage(context, pattern);
}
