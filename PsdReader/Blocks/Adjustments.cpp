/*
 * Decodes the content of adjustment blocks, one reader for each kind, into the matching
 * alternative of ItemData. Where a reader checks a version, it does so before it puts the
 * alternative in place, and then fills that from the cursor in stored order. Levels and curves may
 * carry an extension behind their basic content, recognised by the number of bytes left. An error
 * found in an extension leaves the basic values already in `data`, so a caller has to go by the
 * returned Status.
 */
#include "PsdReader/Blocks/Adjustments.h"

namespace psd {
namespace {

/// So few bytes behind a block's content are padding, not an extension.
constexpr std::size_t kMaxPaddingBytes = 4;
constexpr std::size_t kBasicLevelCount = 29;
constexpr std::size_t kLevelRecordBytes = 10;
constexpr int kCurveChannelBits = 32;
constexpr std::size_t kCurvePointBytes = 4;
constexpr std::size_t kColorStopBytes = 20;
constexpr std::size_t kTransparencyStopBytes = 10;
// The fixed fields of ReadNoiseSettings take 2 + 4 + 2 + 2 + 4 + 2 = 16 bytes, which leaves 8 for
// each of its two colors.
constexpr std::uint16_t kNoiseSettingsBytes = 32;

// The two bytes are consumed whether or not they match.
Status ExpectVersion(Context& context, std::uint16_t version, Status otherwise) {
    return PsdReader_ReadU16(context) == version ? Status::Ok : otherwise;
}

void ReadValues(Context& context, std::int16_t& value) {
    value = ReadI16(context);
}

// Calls itself for nested arrays until it reaches single values, so the first inner array is
// filled completely before the second.
template <typename Element, std::size_t Count>
void ReadValues(Context& context, std::array<Element, Count>& values) {
    for (Element& value : values) {
        ReadValues(context, value);
    }
}

void ReadLevelRecords(Context& context, Levels& levels, std::size_t total) {
    constexpr float kGammaUnit = 100;
    // `total` counts the records already present, which lets the extension append to the basic
    // ones. Braces make the five reads happen from left to right, as the stored order needs; a
    // stored 100 in the last field becomes 1.0.
    while (levels.records.size() < total) {
        levels.records.push_back({PsdReader_ReadU16(context), PsdReader_ReadU16(context), PsdReader_ReadU16(context),
                                  PsdReader_ReadU16(context),
                                  static_cast<float>(PsdReader_ReadU16(context)) / kGammaUnit});
    }
}

Status ReadExtraLevels(Context& context, Levels& levels) {
    if (PsdReader_ReadU32(context) != Key("Lvls")) {
        return Status::BadExtraLevelsKey;
    }
    PSD_TRY(ExpectVersion(context, 3, Status::BadExtraLevelsVersion));
    const std::size_t total = PsdReader_ReadU16(context);
    // The stored total includes the 29 basic records, which are already behind the cursor. A total
    // of 33 therefore needs 290 + 40 = 330 bytes, with exactly 40 left here.
    if (kBasicLevelCount * kLevelRecordBytes + context.cursor.Remaining() != total * kLevelRecordBytes) {
        return Status::BadExtraLevelsLength;
    }
    ReadLevelRecords(context, levels, total);
    return Status::Ok;
}

Point ReadCurvePoint(Context& context) {
    // The output is stored first but comes second in the point, so it needs a statement of its
    // own: stored 64, 128 gives {128, 64}.
    const int output = PsdReader_ReadU16(context);
    return {PsdReader_ReadU16(context), output};
}

Curves::Curve ReadCurve(Context& context, int channel) {
    return {channel, ReadList(context, PsdReader_ReadU16(context), kCurvePointBytes, ReadCurvePoint)};
}

// Stops at the first difference and leaves the cursor there, possibly in the middle of a curve.
bool RepeatsCurve(Context& context, const Curves::Curve& curve) {
    if (PsdReader_ReadU16(context) != curve.channel || PsdReader_ReadU16(context) != curve.points.size()) {
        return false;
    }
    for (const Point& point : curve.points) {
        if (ReadCurvePoint(context) != point) {
            return false;
        }
    }
    return true;
}

Status ReadRepeatedCurves(Context& context, Curves& curves) {
    if (PsdReader_ReadU32(context) != Key("Crv ")) {
        return Status::BadExtraCurvesKey;
    }
    PSD_TRY(ExpectVersion(context, 4, Status::BadExtraCurvesVersion));
    curves.repeatDiffers = PsdReader_ReadU32(context) != curves.curves.size();
    for (const Curves::Curve& curve : curves.curves) {
        // Once a difference is found no further curve is read, because the cursor may no longer
        // stand at the start of one. A difference is only recorded and does not fail the block.
        curves.repeatDiffers = curves.repeatDiffers || !RepeatsCurve(context, curve);
    }
    return Status::Ok;
}

ColorStop ReadColorStop(Context& context) {
    const ColorStop stop{ReadI32(context), ReadI32(context), PsdReader_ReadColor(context)};
    // These two bytes complete the 20 of a stop: 4 + 4 for the two integers, 10 for the color and
    // 2 unused.
    PsdReader_Skip(context, 2);
    return stop;
}

TransparencyStop ReadTransparencyStop(Context& context) {
    return {ReadI32(context), ReadI32(context), PsdReader_ReadU16(context)};
}

void ReadNoiseSettings(Context& context, GradientMap& map) {
    map.mode = PsdReader_ReadU16(context);
    map.randomSeed = PsdReader_ReadU32(context);
    map.showTransparency = PsdReader_ReadU16(context) != 0;
    map.useVectorColor = PsdReader_ReadU16(context) != 0;
    map.roughness = PsdReader_ReadU32(context);
    map.colorModel = PsdReader_ReadU16(context);
    // The color model has to be read before this, as it decides how the components of both colors
    // are read.
    map.minimumColor = ReadColorComponents(context, static_cast<ColorSpace>(map.colorModel));
    map.maximumColor = ReadColorComponents(context, static_cast<ColorSpace>(map.colorModel));
}

} // namespace

Status ReadLevels(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 2, Status::BadLevelsVersion));
    Levels& levels = data.emplace<Levels>();
    ReadLevelRecords(context, levels, kBasicLevelCount);
    // With 4 bytes left the block ends here; with 5 an extension is expected, and a wrong key is
    // then an error.
    return context.cursor.Remaining() > kMaxPaddingBytes ? ReadExtraLevels(context, levels) : Status::Ok;
}

Status ReadCurves(Context& context, ItemData& data) {
    PsdReader_Skip(context, 1);
    if (const std::uint16_t version = PsdReader_ReadU16(context); version != 1 && version != 4) {
        return Status::BadCurvesVersion;
    }
    Curves& curves = data.emplace<Curves>();
    const std::uint32_t channels = PsdReader_ReadU32(context);
    for (int channel = 0; channel < kCurveChannelBits; ++channel) {
        // Curves are stored only for the bits that are set, lowest first. A mask of 5 means two
        // curves, for channels 0 and 2.
        if (IsBitSet(channels, channel)) {
            curves.curves.push_back(ReadCurve(context, channel));
        }
    }
    return context.cursor.Remaining() > kMaxPaddingBytes ? ReadRepeatedCurves(context, curves) : Status::Ok;
}

Status ReadBrightnessContrast(Context& context, ItemData& data) {
    // The braces fix the order of the four reads; as arguments of a function call they could run
    // in any order.
    data = BrightnessContrast{ReadI16(context), ReadI16(context), ReadI16(context), PsdReader_ReadBool(context)};
    return Status::Ok;
}

Status ReadColorBalance(Context& context, ItemData& data) {
    ColorBalance& balance = data.emplace<ColorBalance>();
    ReadValues(context, balance.ranges);
    balance.preserveLuminosity = PsdReader_ReadU16(context) != 0;
    return Status::Ok;
}

Status ReadHueSaturation(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 2, Status::BadHueSaturationVersion));
    HueSaturation& hue = data.emplace<HueSaturation>();
    hue.colorize = PsdReader_ReadBool(context);
    // The byte behind the flag is passed over to reach the 16-bit values.
    PsdReader_Skip(context, 1);
    ReadValues(context, hue.colorization);
    ReadValues(context, hue.master);
    for (HueSaturation::Range& range : hue.ranges) {
        ReadValues(context, range.bounds);
        ReadValues(context, range.settings);
    }
    return Status::Ok;
}

Status ReadSelectiveColor(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 1, Status::BadSelectiveColorVersion));
    SelectiveColor& selective = data.emplace<SelectiveColor>();
    selective.method = PsdReader_ReadU16(context);
    ReadValues(context, selective.corrections);
    return Status::Ok;
}

Status ReadThreshold(Context& context, ItemData& data) {
    data = Threshold{PsdReader_ReadU16(context)};
    return Status::Ok;
}

// Nothing is read: that `data` holds an Invert is the whole result. The unnamed context keeps the
// signature like that of the other readers.
Status ReadInvert(Context&, ItemData& data) {
    data = Invert{};
    return Status::Ok;
}

Status ReadPosterize(Context& context, ItemData& data) {
    data = Posterize{PsdReader_ReadU16(context)};
    return Status::Ok;
}

Status ReadChannelMixer(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 1, Status::BadChannelMixerVersion));
    ChannelMixer& mixer = data.emplace<ChannelMixer>();
    mixer.monochrome = PsdReader_ReadU16(context) != 0;
    ReadValues(context, mixer.rows);
    return Status::Ok;
}

Status ReadGradientMap(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 1, Status::BadGradientMapVersion));
    GradientMap& map = data.emplace<GradientMap>();
    map.reverse = PsdReader_ReadBool(context);
    map.dither = PsdReader_ReadBool(context);
    map.gradient.name = ReadUnicodeString(context);
    map.gradient.colorStops = ReadList(context, PsdReader_ReadU16(context), kColorStopBytes, ReadColorStop);
    map.gradient.transparencyStops =
        ReadList(context, PsdReader_ReadU16(context), kTransparencyStopBytes, ReadTransparencyStop);
    map.expansionCount = PsdReader_ReadU16(context);
    // Without an expansion neither field is stored, and `length` keeps its initial value for the
    // test below.
    if (map.expansionCount != 0) {
        map.gradient.interpolation = PsdReader_ReadU16(context);
        map.length = PsdReader_ReadU16(context);
    }
    // A shorter expansion, say of 31 bytes, leaves the noise settings untouched rather than
    // reading past its end.
    if (map.length >= kNoiseSettingsBytes) {
        ReadNoiseSettings(context, map);
    }
    return Status::Ok;
}

Status ReadPhotoFilter(Context& context, ItemData& data) {
    PSD_TRY(ExpectVersion(context, 3, Status::BadPhotoFilterVersion));
    PhotoFilter& filter = data.emplace<PhotoFilter>();
    for (std::uint32_t& component : filter.color) {
        // Drops the lowest eight bits, so a stored 25700 becomes 100.
        component = PsdReader_ReadU32(context) >> 8;
    }
    filter.density = PsdReader_ReadU32(context);
    filter.preserveLuminosity = PsdReader_ReadBool(context);
    return Status::Ok;
}

} // namespace psd
