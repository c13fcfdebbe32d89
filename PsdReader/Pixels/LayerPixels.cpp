/*
 * Reads one layer's channels in file order and combines them into the layer's ARGB pixels. Colour
 * and transparency samples go to the context's scratch planes and are merged by `ConvertPixels`
 * after the loop; mask samples go straight to the layer's mask and take no part in the merge.
 */
#include "PsdReader/Pixels/ChannelImage.h"
#include "PsdReader/Pixels/Color.h"

#include <map>

using namespace psd;

namespace {

/// Where a channel's samples go; null for a channel that is not decoded.
struct Target {
    std::vector<std::uint8_t>* samples = nullptr;
    ChannelShape shape;
    /// Its place among the picture's planes, unless it is the mask.
    std::optional<std::size_t> plane;
};

Target FindTarget(Context& context, LayerRecord& layer, std::int16_t id) {
    if (id == layer.mask.channelId && !layer.mask.rectangle.IsEmpty() && context.depth != 1) {
        return {&layer.mask.pixels, ChannelShape::Of(layer.mask.rectangle, context.depth), std::nullopt};
    }
    const auto colorCount = static_cast<int>(ColorPlaneCount(context.colorMode));
    if (layer.rectangle.IsEmpty() || id < Channel::kTransparency || id >= colorCount) {
        return {};
    }
    // Transparency takes the index just after the colours, which `Planes::Set` treats as the extra
    // channel: 3 in RGB, 4 in CMYK.
    const auto plane = static_cast<std::size_t>(id == Channel::kTransparency ? colorCount : id);
    return {&context.scratch.planes[plane], ChannelShape::Of(layer.rectangle, context.depth), plane};
}

Status ReadChannel(Context& context, const Target& target) {
    const std::uint16_t code = PsdReader_ReadU16(context);
    // A channel with nothing after its compression code is blank, and the code is then not
    // examined. Otherwise the code is checked even for a channel that is not decoded.
    if (context.cursor.Remaining() == 0) {
        return target.samples != nullptr ? MakeBlankChannelImage(context, target.shape, *target.samples) : Status::Ok;
    }
    Compression compression{};
    PSD_TRY(ToCompression(code, compression));
    return target.samples != nullptr ? ReadChannelImage(context, compression, target.shape, *target.samples)
                                     : Status::Ok;
}

} // namespace

Status PsdReader_ReadChannelData(Context& context, LayerRecord& layer) {
    std::map<std::int16_t, const Channel*> lastOfId;
    for (const Channel& channel : layer.channels) {
        lastOfId[channel.id] = &channel;
    }

    Planes planes;
    for (const Channel& channel : layer.channels) {
        if (channel.dataLength > context.cursor.Remaining()) {
            return Status::ShortData;
        }
        const Block data(context.cursor, channel.dataLength);
        if (layer.rectangle.IsEmpty() && layer.mask.rectangle.IsEmpty()) {
            continue;
        }
        // When an id is repeated, only its last channel is decoded. Each scratch plane is thus
        // filled at most once per layer, which keeps the pointers already stored in `planes`
        // valid.
        const Target target = lastOfId[channel.id] == &channel ? FindTarget(context, layer, channel.id) : Target{};
        PSD_TRY(ReadChannel(context, target));
        if (target.plane) {
            // Each plane has the shape of the layer's rectangle, so it does not matter which one
            // sets the count.
            planes.pixelCount = target.samples->size();
            planes.Set(context.colorMode, *target.plane, target.samples->data());
        }
    }
    return layer.rectangle.IsEmpty() ? Status::Ok
                                     : ConvertPixels(context.colorMode, planes, DocumentPalette(context), layer.pixels);
}
