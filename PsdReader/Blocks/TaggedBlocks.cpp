/*
 * Fills a layer record from a run of blocks, each made of a signature, a key, a length and a
 * payload, until the cursor has nothing left. `ReadTaggedBlocks` confines the cursor to one
 * payload at a time and hands the key to `ReadBlock`, which treats the irregular keys itself and
 * passes the others to `ReadSetting` and its tables. A reader may therefore stop early or ignore
 * its payload, because the next header is found from the length alone. Channel ids gathered along
 * the way are matched with the layer's channels only after the last block.
 */
#include "PsdReader/Blocks/TaggedBlocks.h"

#include "PsdReader/Blocks/Adjustments.h"
#include "PsdReader/Blocks/Fills.h"
#include "PsdReader/Blocks/TypeTool.h"

#include <algorithm>
#include <set>

namespace psd {
namespace {

// Ties a key to the reader of its payload, the kind stored with the result, and the type the layer
// takes on.
struct ItemBlock {
    std::uint32_t key;
    ItemKind kind;
    /// What the block makes of its layer; `Layer` leaves the type alone.
    LayerType type;
    Status (*read)(Context&, ItemData&);
};

constexpr ItemBlock kItemBlocks[] = {
    {Key("levl"), ItemKind::Levels, LayerType::Levels, ReadLevels},
    {Key("curv"), ItemKind::Curves, LayerType::Curves, ReadCurves},
    {Key("brit"), ItemKind::BrightnessContrast, LayerType::BrightnessContrast, ReadBrightnessContrast},
    {Key("blnc"), ItemKind::ColorBalance, LayerType::ColorBalance, ReadColorBalance},
    {Key("hue2"), ItemKind::HueSaturation, LayerType::HueSaturation, ReadHueSaturation},
    {Key("selc"), ItemKind::SelectiveColor, LayerType::SelectiveColor, ReadSelectiveColor},
    {Key("thrs"), ItemKind::Threshold, LayerType::Threshold, ReadThreshold},
    {Key("nvrt"), ItemKind::Invert, LayerType::Invert, ReadInvert},
    {Key("post"), ItemKind::Posterize, LayerType::Posterize, ReadPosterize},
    {Key("mixr"), ItemKind::ChannelMixer, LayerType::ChannelMixer, ReadChannelMixer},
    {Key("grdm"), ItemKind::GradientMap, LayerType::GradientMap, ReadGradientMap},
    {Key("phfl"), ItemKind::PhotoFilter, LayerType::PhotoFilter, ReadPhotoFilter},
    {Key("tySh"), ItemKind::TypeTool, LayerType::Layer, ReadTypeTool},
    {Key("SoCo"), ItemKind::SolidFill, LayerType::SolidFill, ReadSolidFill},
    {Key("GdFl"), ItemKind::GradientFill, LayerType::GradientFill, ReadGradientFill},
    {Key("PtFl"), ItemKind::PatternFill, LayerType::PatternFill, ReadPatternFill},
};

// Describes a block whose payload is one plain value. The member pointer lets one lookup serve
// different fields of the record, so a new block of this sort needs only a table row.
template <typename Field>
struct FieldBlock {
    std::uint32_t key;
    Field LayerRecord::*field;
};

constexpr FieldBlock<bool> kFlagBlocks[] = {
    {Key("clbl"), &LayerRecord::blendClippedElements},
    {Key("infx"), &LayerRecord::blendInteriorElements},
    {Key("knko"), &LayerRecord::knockout},
    {Key("lmgm"), &LayerRecord::layerMaskHidesEffects},
    {Key("vmgm"), &LayerRecord::vectorMaskHidesEffects},
    {Key("tsly"), &LayerRecord::transparencyShapesLayer},
};

constexpr FieldBlock<std::uint32_t> kNumberBlocks[] = {
    {Key("lnsr"), &LayerRecord::nameSource},
    {Key("lyid"), &LayerRecord::id},
    {Key("lyvr"), &LayerRecord::version},
};

// Returns a pointer into the table, or null when the key has no row. With duplicate keys the first
// row would win.
template <typename Entry, std::size_t Count>
const Entry* FindBlock(const Entry (&table)[Count], std::uint32_t key) {
    const Entry* found = std::find_if(table, table + Count, [key](const Entry& entry) { return entry.key == key; });
    return found != table + Count ? found : nullptr;
}

// Adds the item only once its payload has been read, so a failing reader leaves the layer's items
// and type as they were. When several blocks set a type, the last one read decides it.
Status ReadItem(Context& context, const ItemBlock& block, LayerRecord& layer) {
    Item item{block.kind, {}};
    PSD_TRY(block.read(context, item.data));
    layer.AddItem(std::move(item));
    if (block.type != LayerType::Layer) {
        layer.type = block.type;
    }
    // This is a range test on the enumeration: the adjustment types must stay together, from
    // `Levels` to `PhotoFilter`. The fill types set a layer type too, but are not meant to pass
    // here.
    if (block.type >= LayerType::Levels && block.type <= LayerType::PhotoFilter) {
        layer.isAdjustment = true;
    }
    return Status::Ok;
}

Status ReadSectionDivider(Context& context, LayerRecord& layer) {
    constexpr std::uint32_t kOpenFolder = 1;
    constexpr std::uint32_t kClosedFolder = 2;
    constexpr std::uint32_t kFolderEnd = 3;
    constexpr std::size_t kLengthWithBlendKey = 12;

    // Measured before the first read, which would shrink the remainder. The section type, the
    // signature and the blend key take 4 bytes each, which makes 12; with another length the blend
    // mode keeps its value.
    const bool hasBlendKey = context.cursor.Remaining() == kLengthWithBlendKey;
    layer.sectionType = PsdReader_ReadU32(context);
    if (layer.sectionType == kOpenFolder || layer.sectionType == kClosedFolder) {
        layer.type = LayerType::Group;
    } else if (layer.sectionType == kFolderEnd) {
        layer.type = LayerType::GroupEnd;
    }
    if (hasBlendKey && ReadSignedBlendKey(context, layer.sectionBlendMode) != Status::Ok) {
        return Status::BadDividerSignature;
    }
    return Status::Ok;
}

void ReadProtection(Context& context, LayerRecord& layer) {
    const std::uint32_t flags = PsdReader_ReadU32(context);
    layer.protectTransparency = IsBitSet(flags, 0);
    layer.protectComposite = IsBitSet(flags, 1);
    layer.protectPosition = IsBitSet(flags, 2);
}

// A key found in none of the tables still gives `Ok`; its payload is then passed over when the
// caller's `Block` ends.
Status ReadSetting(Context& context, std::uint32_t key, LayerRecord& layer) {
    if (const auto* item = FindBlock(kItemBlocks, key)) {
        return ReadItem(context, *item, layer);
    }
    if (const auto* flag = FindBlock(kFlagBlocks, key)) {
        layer.*flag->field = PsdReader_ReadBool(context);
    } else if (const auto* number = FindBlock(kNumberBlocks, key)) {
        layer.*number->field = PsdReader_ReadU32(context);
    }
    return Status::Ok;
}

Status ReadBlock(Context& context, std::uint32_t key, LayerRecord& layer, std::set<std::int32_t>& restrictedIds) {
    switch (key) {
    case Key("lsct"):
        return ReadSectionDivider(context, layer);
    case Key("lrFX"):
        return PsdReader_ReadEffectsLayer(context, layer);
    case Key("lfx2"):
        return PsdReader_ReadObjectEffects(context, layer);
    case Key("luni"):
        layer.unicodeName = ReadUnicodeString(context);
        break;
    case Key("iOpa"):
        layer.fillOpacity = PsdReader_ReadU8(context);
        break;
    case Key("lspf"):
        ReadProtection(context, layer);
        break;
    case Key("lclr"):
        layer.sheetColor = ReadRgb(context);
        break;
    case Key("fxrp"):
        // Braces fix the order of evaluation from left to right, so the first double in the file
        // goes to the first member.
        layer.referencePoint = {Truncate(PsdReader_ReadDouble(context)), Truncate(PsdReader_ReadDouble(context))};
        break;
    case Key("brst"):
        // The list has no count and runs to the end of the block. One to three bytes left over
        // cannot form an id and are left to the `Block`.
        while (context.cursor.Remaining() >= sizeof(std::int32_t)) {
            restrictedIds.insert(ReadI32(context));
        }
        break;
    default:
        return ReadSetting(context, key, layer);
    }
    return Status::Ok;
}

} // namespace

Status ReadTaggedBlocks(Context& context, LayerRecord& layer) {
    // Lives outside the loop, so that ids from several blocks add up and duplicates fall away.
    std::set<std::int32_t> restrictedIds;
    while (context.cursor.Remaining() > 0) {
        if (PsdReader_ReadU32(context) != kBlockSignature) {
            return Status::BadBlockSignature;
        }
        const std::uint32_t key = PsdReader_ReadU32(context);
        // The length is read before the cursor is confined. A length of 5 is padded to 6, and the
        // destructor moves behind those 6 bytes at the end of each pass, however much the reader
        // took.
        const Block block(context.cursor, PsdReader_ReadU32(context), 2);
        PSD_TRY(ReadBlock(context, key, layer, restrictedIds));
    }
    for (Channel& channel : layer.channels) {
        // Written for every channel, so one that is not listed is explicitly set to unrestricted.
        channel.blendingRestricted = restrictedIds.contains(channel.id);
    }
    return Status::Ok;
}

} // namespace psd
