#pragma once

#include "PsdReader/Records/Adjustments.h"
#include "PsdReader/Records/Effects.h"
#include "PsdReader/Records/TypeTool.h"

#include <variant>

namespace psd {

enum class LayerType {
    Layer,
    GroupEnd,
    Group,
    SolidFill,
    GradientFill,
    Levels = 6,
    Curves,
    BrightnessContrast,
    ColorBalance,
    HueSaturation,
    SelectiveColor,
    Threshold,
    Invert,
    Posterize,
    ChannelMixer,
    GradientMap,
    PhotoFilter,
    PatternFill = 19,
};

enum class ItemKind {
    Levels = 1,
    Curves,
    BrightnessContrast,
    ColorBalance,
    HueSaturation,
    SelectiveColor,
    Threshold,
    Invert,
    Posterize,
    ChannelMixer,
    GradientMap,
    PhotoFilter,
    TypeTool,
    EffectsLayer = 15,
    ObjectEffects,
    SolidFill,
    GradientFill,
    PatternFill,
};

using ItemData = std::variant<Levels, Curves, BrightnessContrast, ColorBalance, HueSaturation, SelectiveColor,
                              Threshold, Invert, Posterize, ChannelMixer, GradientMap, PhotoFilter, TypeTool, Effects,
                              SolidFill, GradientFill, PatternFill>;

/// A tagged block of a layer that has a record of its own.
struct Item {
    ItemKind kind{};
    ItemData data;
};

struct Channel {
    static constexpr std::int16_t kTransparency = -1;
    static constexpr std::int16_t kMask = -2;
    /// The painted mask of a layer that has a vector mask too.
    static constexpr std::int16_t kRealMask = -3;

    /// Colour channels count from 0.
    std::int16_t id = 0;
    /// In bytes, the compression code included.
    std::uint32_t dataLength = 0;
    bool blendingRestricted = false;
};

struct LayerMask {
    Rectangle rectangle;
    /// The channel whose picture `rectangle` describes.
    std::int16_t channelId = Channel::kMask;
    std::uint8_t defaultColor = 255;
    bool relativeToLayer = false;
    bool disabled = true;
    bool inverted = false;
    std::vector<std::uint8_t> pixels;
};

struct BlendingRange {
    std::uint16_t sourceBlack = 0;
    std::uint16_t sourceWhite = 0;
    std::uint16_t destinationBlack = 0;
    std::uint16_t destinationWhite = 0;

    bool operator==(const BlendingRange&) const = default;
};

} // namespace psd

struct PsdReader_LayerRecord {
    static constexpr std::size_t kMaxItems = 20;

    psd::LayerType type = psd::LayerType::Layer;
    psd::Rectangle rectangle;
    std::vector<psd::Channel> channels;
    psd::BlendMode blendMode = psd::BlendMode::Normal;
    std::uint8_t opacity = psd::kOpaque;
    bool clipping = false;
    bool transparencyProtected = false;
    bool visible = true;
    bool obsolete = false;
    bool pixelDataIrrelevant = false;
    psd::LayerMask mask;
    psd::BlendingRange compositeRange;
    std::vector<psd::BlendingRange> channelRanges;
    /// In the code page of the system that wrote the document.
    std::string name;
    /// Row by row from the top, without mask, opacity or effects; none when the rectangle is empty.
    std::vector<psd::Argb> pixels;
    /// In file order; those beyond `kMaxItems` are dropped.
    std::vector<psd::Item> items;
    bool isAdjustment = false;
    std::uint8_t fillOpacity = psd::kOpaque;
    std::u16string unicodeName;
    std::uint32_t nameSource = 0;
    std::uint32_t id = 0;
    std::uint32_t version = 0;
    bool blendClippedElements = true;
    bool blendInteriorElements = false;
    bool knockout = false;
    bool protectTransparency = false;
    bool protectComposite = false;
    bool protectPosition = false;
    psd::Argb sheetColor = 0;
    psd::Point referencePoint;
    bool transparencyShapesLayer = true;
    bool layerMaskHidesEffects = false;
    bool vectorMaskHidesEffects = false;
    std::uint32_t sectionType = 0;
    psd::BlendMode sectionBlendMode = psd::BlendMode::PassThrough;
    /// The innermost group around a layer; null at the top level, and for a group's own two records.
    const PsdReader_LayerRecord* parent = nullptr;

    void AddItem(psd::Item item) {
        if (items.size() < kMaxItems) {
            items.push_back(std::move(item));
        }
    }
};
