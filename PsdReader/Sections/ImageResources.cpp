/*
 * Walks the image resource blocks and stores the ones that the current load tag calls for in
 * `context.resources`. Each block passes a signature check, then `IsWanted` filters it by id, and
 * `ReadResource` decodes it. Names and identifiers of alpha channels come in separate blocks that
 * fill one shared table, column by column. The size of that table also sets
 * `context.colorChannelCount`, on which the split of the merged image depends, so these blocks
 * must be read before the merged image.
 */
#include "PsdReader/Fields.h"

using namespace psd;

namespace {

// The fixed underlying type lets any 16-bit id be cast to this enum; an id without an enumerator
// ends in the `default` of `ReadResource`.
enum class ResourceId : std::uint16_t {
    Resolution = 1005,
    AlphaNames = 1006,
    DisplayInfo = 1007,
    Caption = 1008,
    TargetLayer = 1024,
    LayerGroups = 1026,
    OldThumbnail = 1033,
    CopyrightFlag = 1034,
    Thumbnail = 1036,
    GlobalAngle = 1037,
    EffectsVisible = 1042,
    UnicodeAlphaNames = 1045,
    IndexedColorCount = 1046,
    TransparentIndex = 1047,
    GlobalAltitude = 1049,
    AlphaIdentifiers = 1053,
    VersionInfo = 1057,
    CameraData = 1058,
    MoreCameraData = 1059,
};

bool IsWanted(ResourceId id, LoadTag tag) {
    const bool isThumbnail = id == ResourceId::OldThumbnail || id == ResourceId::Thumbnail;
    switch (tag) {
    case LoadTag::Layers:
        return !isThumbnail;
    case LoadTag::Merged:
        // The merged image needs these to tell its alpha channels from its colour channels.
        return id == ResourceId::AlphaNames || id == ResourceId::UnicodeAlphaNames ||
               id == ResourceId::AlphaIdentifiers;
    case LoadTag::Thumbnail:
        return isThumbnail;
    case LoadTag::CameraData:
        return id == ResourceId::CameraData || id == ResourceId::MoreCameraData;
    default:
        return true;
    }
}

Resolution::Axis ReadResolutionAxis(Context& context) {
    constexpr float kFixedPointOne = 65536;
    // The stored number is 16.16 fixed point: 4718592 / 65536 gives 72. Braces evaluate their
    // elements from left to right, which keeps the reads in file order; the arguments of an
    // ordinary function call would not.
    return {static_cast<float>(ReadI32(context)) / kFixedPointOne, PsdReader_ReadU16(context),
            PsdReader_ReadU16(context)};
}

/// Reads one column of the alpha channel table. The first such block decides how many channels the table has.
template <typename Field, typename ReadField>
void ReadAlphaColumn(Context& context, std::uint32_t length, Field AlphaChannel::*field, ReadField readField) {
    // Without the block's padding, which would read as one more empty name.
    const Block entries(context.cursor, length);
    std::vector<AlphaChannel>& table = context.resources.alphaChannels;
    // Taken before the loop, as the table grows inside it. With 5 channels and a first block of
    // two names the table gets two rows, and a later block with three entries fills only those
    // two.
    const std::size_t limit = table.empty() ? context.channelCount : table.size();
    for (std::size_t index = 0; index < limit && context.cursor.Remaining() > 0; ++index) {
        if (index == table.size()) {
            table.emplace_back();
        }
        table[index].*field = readField(context);
    }
    // With 5 channels and 2 alpha channels, 3 remain for colour. The table never outgrows
    // `channelCount`, so the difference cannot go below zero.
    context.colorChannelCount = static_cast<std::uint16_t>(context.channelCount - table.size());
}

Status ReadThumbnail(Context& context) {
    // Replaces a thumbnail read earlier, so if a file has both thumbnail blocks the later one
    // wins.
    Thumbnail& thumbnail = context.resources.thumbnail.emplace();
    // The order of this list is the order of the fields in the file.
    for (std::uint32_t* field : {&thumbnail.format, &thumbnail.width, &thumbnail.height, &thumbnail.widthBytes,
                                 &thumbnail.totalSize, &thumbnail.compressedSize}) {
        *field = PsdReader_ReadU32(context);
    }
    thumbnail.bitsPerPixel = PsdReader_ReadU16(context);
    thumbnail.colorSheetCount = PsdReader_ReadU16(context);
    return thumbnail.format != 0 ? PsdReader_DecodeThumbnail(thumbnail, thumbnail.compressedSize, context) : Status::Ok;
}

Status ReadResource(Context& context, ResourceId id, std::uint32_t length) {
    Resources& resources = context.resources;
    switch (id) {
    case ResourceId::Resolution:
        resources.resolution = Resolution{ReadResolutionAxis(context), ReadResolutionAxis(context)};
        break;
    case ResourceId::AlphaNames:
        ReadAlphaColumn(context, length, &AlphaChannel::name, [](Context& from) { return ReadPascalString(from); });
        break;
    case ResourceId::UnicodeAlphaNames:
        ReadAlphaColumn(context, length, &AlphaChannel::unicodeName, ReadUnicodeString);
        break;
    case ResourceId::AlphaIdentifiers:
        // Rounded down to whole identifiers: a length of 10 becomes 8, or two identifiers. The two
        // bytes left over would otherwise count as a third entry.
        ReadAlphaColumn(context, length - length % 4, &AlphaChannel::identifier, PsdReader_ReadU32);
        break;
    case ResourceId::DisplayInfo:
        resources.displayInfo =
            DisplayInfo{PsdReader_ReadColor(context), PsdReader_ReadU16(context), PsdReader_ReadU8(context)};
        break;
    case ResourceId::Caption:
        resources.caption = ReadPascalString(context);
        break;
    case ResourceId::TargetLayer:
        resources.targetLayer = PsdReader_ReadU16(context);
        break;
    case ResourceId::LayerGroups:
        resources.layerGroupIds = ReadList(context, length / 2, 2, PsdReader_ReadU16);
        break;
    case ResourceId::OldThumbnail:
    case ResourceId::Thumbnail:
        return ReadThumbnail(context);
    case ResourceId::CopyrightFlag:
        resources.copyrightFlag = PsdReader_ReadU16(context);
        break;
    case ResourceId::GlobalAngle:
        resources.globalAngle = ReadI32(context);
        break;
    case ResourceId::GlobalAltitude:
        resources.globalAltitude = ReadI32(context);
        break;
    case ResourceId::EffectsVisible:
        resources.effectsVisible = PsdReader_ReadU16(context);
        break;
    case ResourceId::IndexedColorCount:
        resources.indexedColorCount = PsdReader_ReadU16(context);
        break;
    case ResourceId::TransparentIndex:
        resources.transparentIndex = PsdReader_ReadU16(context);
        break;
    case ResourceId::VersionInfo:
        // The braces keep these five reads in file order, and each string must be read in full to
        // reach what follows it.
        resources.versionInfo =
            VersionInfo{PsdReader_ReadU32(context), PsdReader_ReadBool(context), ReadUnicodeString(context),
                        ReadUnicodeString(context), PsdReader_ReadU32(context)};
        break;
    default:
        break;
    }
    return Status::Ok;
}

} // namespace

Status PsdReader_ReadImageResources(Context& context) {
    const Block section(context.cursor, PsdReader_ReadU32(context));
    while (context.cursor.Remaining() > 0) {
        if (PsdReader_ReadU32(context) != kBlockSignature) {
            return Status::BadResourceSignature;
        }
        const auto id = static_cast<ResourceId>(PsdReader_ReadU16(context));
        // The name of the block is not kept, but it must be read to reach the length. It is padded
        // to an even size.
        ReadPascalString(context, 2);
        const std::uint32_t length = PsdReader_ReadU32(context);
        // A block of odd length is followed by a padding byte, so 5 bytes take up 6. When `block`
        // goes out of scope the cursor stands at the next block, however little of this one was
        // read.
        const Block block(context.cursor, length, 2);
        // An empty block is passed over, so its optional field stays unset and other fields keep
        // their defaults.
        if (length > 0 && IsWanted(id, context.tag)) {
            PSD_TRY(ReadResource(context, id, length));
        }
    }
    return Status::Ok;
}
