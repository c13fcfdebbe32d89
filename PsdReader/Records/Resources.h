#pragma once

#include "PsdReader/Records/Basics.h"

#include <optional>
#include <string>
#include <vector>

namespace psd {

struct Resolution {
    struct Axis {
        float pixelsPerInch = 0;
        std::uint16_t resolutionUnit = 0;
        std::uint16_t sizeUnit = 0;
    };
    Axis horizontal;
    Axis vertical;
};

struct DisplayInfo {
    Argb color = 0;
    std::uint16_t opacity = 0;
    std::uint8_t kind = 0;
};

struct Thumbnail {
    /// 0 for raw data, which are not decoded; anything else for JPEG.
    std::uint32_t format = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t widthBytes = 0;
    std::uint32_t totalSize = 0;
    std::uint32_t compressedSize = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint16_t colorSheetCount = 0;
    std::vector<Argb> pixels;
};

/// A channel of the merged image beyond its colour channels.
struct AlphaChannel {
    std::string name;
    std::u16string unicodeName;
    std::uint32_t identifier = 0;
    std::vector<std::uint8_t> pixels;
};

struct VersionInfo {
    std::uint32_t version = 0;
    bool hasRealMergedData = false;
    std::u16string writerName;
    std::u16string readerName;
    std::uint32_t fileVersion = 0;
};

/// What is kept of the image resource blocks.
struct Resources {
    std::optional<Resolution> resolution;
    std::optional<DisplayInfo> displayInfo;
    std::string caption;
    std::uint16_t targetLayer = 0;
    std::optional<std::vector<std::uint16_t>> layerGroupIds;
    std::optional<Thumbnail> thumbnail;
    std::uint16_t copyrightFlag = 0;
    std::int32_t globalAngle = 30;
    std::int32_t globalAltitude = 30;
    std::uint16_t effectsVisible = 0;
    /// Without it the whole colour table is valid.
    std::optional<std::uint16_t> indexedColorCount;
    std::uint16_t transparentIndex = 0;
    std::vector<AlphaChannel> alphaChannels;
    std::optional<VersionInfo> versionInfo;
};

} // namespace psd
