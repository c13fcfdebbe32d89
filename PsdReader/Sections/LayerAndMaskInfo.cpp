/*
 * Reads the layers, the global layer mask and the tagged blocks that apply to the whole document.
 * In the layer info the records of all layers come first and the channel data of all layers after
 * them, so the layers are gone through twice in the same order. Parents are linked last, when the
 * list of layers no longer grows. Documents can also keep their layer info in an `Lr16` block,
 * which leads back into the same function.
 */
#include "PsdReader/Blocks/TaggedBlocks.h"

#include <algorithm>
#include <cstdlib>

using namespace psd;

namespace {

// An id of 2 bytes and a length of 4.
constexpr std::size_t kChannelEntryBytes = 6;
constexpr std::size_t kBlendingRangeBytes = 8;
// One byte of flags, one of default colour and a rectangle of 16.
constexpr std::size_t kRealMaskBytes = 18;
// Signature, key and length, 4 bytes each.
constexpr std::size_t kBlockHeaderBytes = 12;

Channel ReadChannelEntry(Context& context) {
    return {ReadI16(context), PsdReader_ReadU32(context)};
}

void SetLayerFlags(LayerRecord& layer, std::uint8_t flags) {
    layer.transparencyProtected = IsBitSet(flags, 0);
    layer.visible = !IsBitSet(flags, 1);
    layer.obsolete = IsBitSet(flags, 2);
    // Bit 3 says whether bit 4 means anything.
    layer.pixelDataIrrelevant = IsBitSet(flags, 3) && IsBitSet(flags, 4);
}

void ReadMask(Context& context, LayerRecord& layer) {
    const Block block(context.cursor, PsdReader_ReadU32(context));
    // A layer without a mask has an empty block and keeps the default mask, which is disabled.
    if (context.cursor.Remaining() == 0) {
        return;
    }
    LayerMask& mask = layer.mask;
    mask.rectangle = ReadRectangle(context);
    mask.defaultColor = PsdReader_ReadU8(context);
    std::uint8_t flags = PsdReader_ReadU8(context);

    const bool hasRealChannel = std::any_of(layer.channels.begin(), layer.channels.end(),
                                            [](const Channel& channel) { return channel.id == Channel::kRealMask; });
    // Density and feather settings (bit 4) can make the block as long as a real mask does.
    const bool onlySettingsFollow = IsBitSet(flags, 4) && !hasRealChannel;
    // After the first 18 bytes, a block of 20 has 2 bytes of padding left and a block of 36 has
    // exactly a real mask. The test uses the first flags, so it must come before they are
    // overwritten.
    if (context.cursor.Remaining() >= kRealMaskBytes && !onlySettingsFollow) {
        flags = PsdReader_ReadU8(context);
        mask.defaultColor = PsdReader_ReadU8(context);
        mask.rectangle = ReadRectangle(context);
        // Without a real mask channel the rectangle goes with the ordinary mask channel, the only
        // one that can hold the picture.
        mask.channelId = hasRealChannel ? Channel::kRealMask : Channel::kMask;
    }
    mask.relativeToLayer = IsBitSet(flags, 0);
    mask.disabled = IsBitSet(flags, 1);
    mask.inverted = IsBitSet(flags, 2);
}

BlendingRange ReadBlendingRange(Context& context) {
    return {PsdReader_ReadU16(context), PsdReader_ReadU16(context), PsdReader_ReadU16(context),
            PsdReader_ReadU16(context)};
}

Status ReadBlendingRanges(Context& context, LayerRecord& layer) {
    const Block block(context.cursor, PsdReader_ReadU32(context));
    layer.compositeRange = ReadBlendingRange(context);
    // The composite range has already taken 8 bytes, so a block of 40 leaves 32, or four channel
    // ranges.
    layer.channelRanges =
        ReadList(context, context.cursor.Remaining() / kBlendingRangeBytes, kBlendingRangeBytes, ReadBlendingRange);
    return layer.channelRanges.empty() ? Status::NoBlendingRanges : Status::Ok;
}

Status ReadLayerRecord(Context& context, LayerRecord& layer) {
    layer.rectangle = ReadRectangle(context);
    layer.channels = ReadList(context, PsdReader_ReadU16(context), kChannelEntryBytes, ReadChannelEntry);
    PSD_TRY(ReadSignedBlendKey(context, layer.blendMode));
    layer.opacity = PsdReader_ReadU8(context);
    layer.clipping = PsdReader_ReadBool(context);
    SetLayerFlags(layer, PsdReader_ReadU8(context));
    PsdReader_Skip(context, 1);

    const Block extraData(context.cursor, PsdReader_ReadU32(context));
    ReadMask(context, layer);
    PSD_TRY(ReadBlendingRanges(context, layer));
    layer.name = ReadPascalString(context, 4);
    // Cuts the name at its first NUL. If there is none, `find` returns `npos` and `min` keeps the
    // full size.
    layer.name.resize(std::min(layer.name.size(), layer.name.find('\0')));
    return ReadTaggedBlocks(context, layer);
}

// Goes from the last record to the first, because a group's own record comes after its members and
// its end marker before them. For GroupEnd, A, Group, the walk opens the group, gives A its parent
// and closes the group again. The parents point into the vector, so it must not reallocate
// afterwards. An end marker with no open group is ignored.
void LinkParents(std::vector<LayerRecord>& layers) {
    std::vector<const LayerRecord*> openGroups;
    for (std::size_t index = layers.size(); index-- > 0;) {
        LayerRecord& layer = layers[index];
        if (layer.type == LayerType::Group) {
            openGroups.push_back(&layer);
        } else if (!openGroups.empty() && layer.type == LayerType::GroupEnd) {
            openGroups.pop_back();
        } else if (!openGroups.empty()) {
            layer.parent = openGroups.back();
        }
    }
}

Status ReadGlobalBlock(Context& context) {
    const std::uint32_t key = PsdReader_ReadU32(context);
    // Handled before the block is opened, because `PsdReader_ReadLayerInfo` reads the length
    // itself.
    if (key == Key("Lr16")) {
        return PsdReader_ReadLayerInfo(context);
    }
    const Block block(context.cursor, PsdReader_ReadU32(context));
    if (key == Key("Patt") || key == Key("Pat2")) {
        // One block can hold several patterns; fewer than 4 bytes at the end are padding, too
        // short for another.
        while (context.cursor.Remaining() >= sizeof(std::uint32_t)) {
            PSD_TRY(PsdReader_ReadPattern(context));
        }
    }
    return Status::Ok;
}

} // namespace

Status PsdReader_ReadLayerAndMaskInfo(Context& context) {
    const Block section(context.cursor, PsdReader_ReadU32(context));
    // `section` has already been opened, so the cursor still ends up behind the layers, where the
    // merged image starts.
    if (context.tag == LoadTag::Merged || context.tag == LoadTag::Thumbnail || context.tag == LoadTag::CameraData) {
        return Status::Ok;
    }
    PSD_TRY(PsdReader_ReadLayerInfo(context));
    PSD_TRY(PsdReader_ReadGlobalLayerMask(context));
    // Anything but a block signature ends the loop without an error.
    while (context.cursor.Remaining() > kBlockHeaderBytes && PsdReader_ReadU32(context) == kBlockSignature) {
        PSD_TRY(ReadGlobalBlock(context));
    }
    return Status::Ok;
}

Status PsdReader_ReadLayerInfo(Context& context) {
    const Block block(context.cursor, PsdReader_ReadU32(context), 2);
    if (context.cursor.Remaining() == 0) {
        return Status::Ok;
    }
    // The sign only says what the merged image's first extra channel means.
    const int count = std::abs(ReadI16(context));
    // Layer info from an `Lr16` block replaces layers read earlier instead of adding to them.
    context.layers.clear();
    for (int index = 0; index < count; ++index) {
        PSD_TRY(ReadLayerRecord(context, context.layers.emplace_back()));
    }
    for (LayerRecord& layer : context.layers) {
        PSD_TRY(PsdReader_ReadChannelData(context, layer));
    }
    LinkParents(context.layers);
    return Status::Ok;
}

Status PsdReader_ReadGlobalLayerMask(Context& context) {
    const Block block(context.cursor, PsdReader_ReadU32(context));
    if (context.cursor.Remaining() > 0) {
        context.globalLayerMask = {PsdReader_ReadColor(context), PsdReader_ReadU16(context), PsdReader_ReadU8(context)};
    }
    return Status::Ok;
}
