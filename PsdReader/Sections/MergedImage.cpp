/*
 * Decodes the merged image and splits it into the document's pixels and its alpha channels. If the
 * file has no layers, a flat layer is made from the merged pixels, so that callers who want layers
 * still get one. It relies on the header, the colour table, the alpha channel table and the layers
 * having been read.
 */
#include "PsdReader/Pixels/ChannelImage.h"
#include "PsdReader/Pixels/Color.h"

#include <algorithm>

using namespace psd;

namespace {

constexpr BlendingRange kFullRange{0, 0xFFFF, 0, 0xFFFF};

bool HasExtraPlane(const Context& context) {
    // In RGB, 4 colour channels for 3 planes mean that one extra plane is left once the alpha
    // channels in the table are taken off.
    return context.colorChannelCount == ColorPlaneCount(context.colorMode) + 1;
}

/// `samples` holds every channel of the header, one after another.
Status SplitChannels(Context& context, std::span<const std::uint8_t> samples) {
    Planes planes;
    planes.pixelCount = std::size_t{context.width} * context.height;
    const auto channel = [&](std::size_t index) {
        // One byte per pixel, whatever the depth in the file.
        return samples.subspan(index * planes.pixelCount, planes.pixelCount);
    };

    const std::size_t planeCount = ColorPlaneCount(context.colorMode) + (HasExtraPlane(context) ? 1 : 0);
    // The header may name fewer channels than the colour mode has planes.
    for (std::size_t index = 0; index < std::min<std::size_t>(planeCount, context.channelCount); ++index) {
        planes.Set(context.colorMode, index, channel(index).data());
    }
    PSD_TRY(ConvertPixels(context.colorMode, planes, DocumentPalette(context), context.mergedPixels));

    // Alpha channels sit at the end: with 5 channels and 2 alpha channels they are 3 and 4.
    std::size_t index = context.colorChannelCount;
    for (AlphaChannel& alpha : context.resources.alphaChannels) {
        const std::span<const std::uint8_t> source = channel(index++);
        alpha.pixels.assign(source.begin(), source.end());
    }
    return Status::Ok;
}

LayerRecord MakeFlatLayer(Context& context) {
    LayerRecord layer;
    layer.rectangle.right = layer.rectangle.width = static_cast<std::int32_t>(context.width);
    layer.rectangle.bottom = layer.rectangle.height = static_cast<std::int32_t>(context.height);
    for (int id = 0; id < context.colorChannelCount; ++id) {
        layer.channels.push_back({static_cast<std::int16_t>(id)});
    }
    if (HasExtraPlane(context) && (context.colorMode == ColorMode::Rgb || context.colorMode == ColorMode::Cmyk)) {
        layer.channels.back().id = Channel::kTransparency;
    }
    layer.compositeRange = kFullRange;
    layer.channelRanges.assign(context.colorChannelCount, kFullRange);
    // A load of layers alone has no further use for the merged pixels, so they are moved rather
    // than copied.
    if (context.tag == LoadTag::Layers) {
        layer.pixels.swap(context.mergedPixels);
    } else {
        layer.pixels = context.mergedPixels;
    }
    return layer;
}

} // namespace

Status PsdReader_ReadMergedImage(Context& context) {
    const LoadTag tag = context.tag;
    if ((tag == LoadTag::Layers && !context.layers.empty()) || tag == LoadTag::Thumbnail ||
        tag == LoadTag::CameraData) {
        return Status::Ok;
    }
    Compression compression{};
    PSD_TRY(ToCompression(PsdReader_ReadU16(context), compression));
    if (context.width > 0 && context.height > 0) {
        // All channels share one row table or one zlib stream, so they decode as one tall image.
        const ChannelShape shape{context.width, std::uint64_t{context.height} * context.channelCount, context.depth};
        std::vector<std::uint8_t> samples;
        PSD_TRY(ReadChannelImage(context, compression, shape, samples));
        PSD_TRY(SplitChannels(context, samples));
    }
    if (context.layers.empty() && (tag == LoadTag::Everything || tag == LoadTag::Layers)) {
        context.layers.push_back(MakeFlatLayer(context));
    }
    return Status::Ok;
}
