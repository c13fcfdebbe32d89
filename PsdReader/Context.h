#pragma once

#include "PsdReader/Cursor.h"
#include "PsdReader/Records/LayerRecord.h"
#include "PsdReader/Records/Resources.h"

namespace psd {

/// How much of a document is read. Every tag reads the header, and all but `Header` the colour table.
enum class LoadTag {
    Everything,
    Header,
    /// No thumbnail, and the merged image only as the single layer of a flat document.
    Layers,
    /// The merged image and its alpha channels.
    Merged,
    Thumbnail,
    /// Only the camera data resources, of which nothing is kept.
    CameraData,
};

enum class LoadState { Header, ColorModeData, ImageResources, Layers, MergedImage, Done };

struct GlobalLayerMask {
    Argb overlayColor = 0;
    std::uint16_t opacity = 0;
    std::uint8_t kind = 0;
};

/// Buffers that are reused from picture to picture and released when their section ends.
struct Scratch {
    std::vector<std::uint8_t> compressed;
    /// Up to four colour channels and the transparency.
    std::array<std::vector<std::uint8_t>, 5> planes;
};

} // namespace psd

/// A document, and while it loads the state of the reader. It owns all it holds.
struct PsdReader_Context {
    psd::Cursor cursor;
    psd::LoadState state = psd::LoadState::Header;
    psd::LoadTag tag = psd::LoadTag::Everything;
    psd::Scratch scratch;
    /// Bytes of channel images so far that the file describes without holding data for them.
    std::uint64_t unbackedBytes = 0;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t channelCount = 0;
    /// Bits per channel: 1, 8 or 16.
    std::uint16_t depth = 0;
    psd::ColorMode colorMode = psd::ColorMode::Bitmap;
    /// The channel count less the alpha channels that the resources declare.
    std::uint16_t colorChannelCount = 0;

    std::vector<psd::Argb> colorTable;
    psd::Resources resources;
    psd::GlobalLayerMask globalLayerMask;
    /// From the bottom-most layer up.
    std::vector<PsdReader_LayerRecord> layers;
    std::vector<psd::Pattern> patterns;
    std::vector<psd::Argb> mergedPixels;
};
