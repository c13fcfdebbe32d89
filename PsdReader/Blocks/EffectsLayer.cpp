/*
 * Reads an effects block of fixed binary records into one Effects value. After the block's version
 * and count, ReadEffect reads a record's header and picks the reader for its key. The readers have
 * no offsets to go by: they share one cursor, so their reads must follow the order and widths of
 * the stored fields. The first bad status ends the block, and the layer gets its item only after
 * the last record.
 */
#include "PsdReader/Fields.h"

using namespace psd;

namespace {

constexpr std::uint32_t kFirstVersion = 0;
// Records of this version carry extra fields at their end, which must not be read from a record of
// the first version.
constexpr std::uint32_t kNativeColorVersion = 2;

void ReadNativeColor(Context& context, std::uint32_t version, Ink& ink) {
    // For the first version nothing is read and the ink keeps its default native colour.
    if (version == kNativeColorVersion) {
        ink.nativeColor = PsdReader_ReadColor(context);
    }
}

/// Begins an effect that exists in both versions.
Status Begin(Effect& effect, std::uint32_t version, Status badVersion) {
    // Set even if the version is then refused. That has no effect on the layer, as a failed record
    // discards the whole Effects.
    effect.present = true;
    return version == kFirstVersion || version == kNativeColorVersion ? Status::Ok : badVersion;
}

Status ReadCommonState(Context& context, std::uint32_t version, Effects& effects) {
    if (version != kFirstVersion) {
        return Status::BadCommonStateVersion;
    }
    effects.visible = PsdReader_ReadBool(context);
    PsdReader_Skip(context, 2);
    return Status::Ok;
}

Status ReadShadow(Context& context, std::uint32_t version, Shadow& shadow) {
    PSD_TRY(Begin(shadow, version, Status::BadShadowVersion));
    // The reads of 2, 4, 4 and 4 bytes and the skip of 2 make up 16 bytes in front of the colour.
    // Changing one width alone would shift the fields behind it.
    shadow.size = PsdReader_ReadU16(context);
    shadow.spread = ReadI32(context);
    shadow.angle = ReadI32(context);
    shadow.distance = ReadI32(context);
    PsdReader_Skip(context, 2);
    shadow.ink.color = PsdReader_ReadColor(context);
    PSD_TRY(ReadSignedBlendKey(context, shadow.ink.blendMode));
    shadow.enabled = PsdReader_ReadBool(context);
    shadow.useGlobalAngle = PsdReader_ReadBool(context);
    shadow.ink.opacity = PsdReader_ReadU8(context);
    ReadNativeColor(context, version, shadow.ink);
    return Status::Ok;
}

// Stops before the native colour, because an inner glow of the later version has one more byte in
// between.
Status ReadGlowStart(Context& context, Glow& glow) {
    glow.size = ReadI32(context);
    glow.spread = ReadI32(context);
    glow.ink.color = PsdReader_ReadColor(context);
    PSD_TRY(ReadSignedBlendKey(context, glow.ink.blendMode));
    glow.enabled = PsdReader_ReadBool(context);
    glow.ink.opacity = PsdReader_ReadU8(context);
    return Status::Ok;
}

Status ReadOuterGlow(Context& context, std::uint32_t version, Glow& glow) {
    PSD_TRY(Begin(glow, version, Status::BadOuterGlowVersion));
    PSD_TRY(ReadGlowStart(context, glow));
    ReadNativeColor(context, version, glow.ink);
    return Status::Ok;
}

Status ReadInnerGlow(Context& context, std::uint32_t version, InnerGlow& glow) {
    PSD_TRY(Begin(glow, version, Status::BadInnerGlowVersion));
    PSD_TRY(ReadGlowStart(context, glow));
    // The version is tested first so that the byte is consumed only where it exists. A value other
    // than 1 leaves the source at its default.
    if (version == kNativeColorVersion && PsdReader_ReadU8(context) == 1) {
        glow.source = InnerGlow::Source::Center;
    }
    ReadNativeColor(context, version, glow.ink);
    return Status::Ok;
}

Status ReadBevel(Context& context, std::uint32_t version, Bevel& bevel) {
    PSD_TRY(Begin(bevel, version, Status::BadBevelVersion));
    bevel.angle = ReadI32(context);
    bevel.size = ReadI32(context);
    bevel.soften = ReadI32(context);
    // The fields of highlight and shadow alternate: both blend modes, both colours, later both
    // opacities and at the very end both native colours.
    PSD_TRY(ReadSignedBlendKey(context, bevel.highlight.blendMode));
    PSD_TRY(ReadSignedBlendKey(context, bevel.shadow.blendMode));
    bevel.highlight.color = PsdReader_ReadColor(context);
    bevel.shadow.color = PsdReader_ReadColor(context);
    bevel.style = static_cast<Bevel::Style>(PsdReader_ReadU8(context));
    bevel.highlight.opacity = PsdReader_ReadU8(context);
    bevel.shadow.opacity = PsdReader_ReadU8(context);
    bevel.enabled = PsdReader_ReadBool(context);
    bevel.useGlobalAngle = PsdReader_ReadBool(context);
    bevel.direction = PsdReader_ReadBool(context) ? Bevel::Direction::Down : Bevel::Direction::Up;
    ReadNativeColor(context, version, bevel.highlight);
    ReadNativeColor(context, version, bevel.shadow);
    return Status::Ok;
}

Status ReadColorOverlay(Context& context, std::uint32_t version, ColorOverlay& overlay) {
    // Begin would also let the first version through, which this effect does not have. Past this
    // check ReadNativeColor does read a colour.
    if (version != kNativeColorVersion) {
        return Status::BadColorOverlayVersion;
    }
    overlay.present = true;
    PSD_TRY(ReadSignedBlendKey(context, overlay.ink.blendMode));
    overlay.ink.color = PsdReader_ReadColor(context);
    overlay.ink.opacity = PsdReader_ReadU8(context);
    overlay.enabled = PsdReader_ReadBool(context);
    ReadNativeColor(context, version, overlay.ink);
    return Status::Ok;
}

Status ReadEffect(Context& context, Effects& effects) {
    if (PsdReader_ReadU32(context) != kBlockSignature) {
        return Status::BadEffectSignature;
    }
    const std::uint32_t key = PsdReader_ReadU32(context);
    // The record's size: key and version already decide it.
    PsdReader_Skip(context, 4);
    // Read here for all records, as the last part of the header, so the readers below start at
    // their first own field.
    const std::uint32_t version = PsdReader_ReadU32(context);
    switch (key) {
    case Key("cmnS"):
        return ReadCommonState(context, version, effects);
    case Key("dsdw"):
        return ReadShadow(context, version, effects.dropShadow);
    case Key("isdw"):
        return ReadShadow(context, version, effects.innerShadow);
    case Key("oglw"):
        return ReadOuterGlow(context, version, effects.outerGlow);
    case Key("iglw"):
        return ReadInnerGlow(context, version, effects.innerGlow);
    case Key("bevl"):
        return ReadBevel(context, version, effects.bevel);
    case Key("sofi"):
        return ReadColorOverlay(context, version, effects.colorOverlay);
    default:
        // An unknown key fails the block; its record is not skipped.
        return Status::UnknownEffect;
    }
}

} // namespace

Status PsdReader_ReadEffectsLayer(Context& context, LayerRecord& layer) {
    if (PsdReader_ReadU16(context) != kFirstVersion) {
        return Status::BadEffectsVersion;
    }
    // Kept local until the loop is done, so a failure leaves the layer without a partly filled
    // item.
    Effects effects;
    effects.count = PsdReader_ReadU16(context);
    // The count covers the common state record as well as the effects. With a count of zero the
    // layer still gets an item, holding defaults.
    for (int index = 0; index < effects.count; ++index) {
        PSD_TRY(ReadEffect(context, effects));
    }
    layer.AddItem({ItemKind::EffectsLayer, std::move(effects)});
    return Status::Ok;
}
