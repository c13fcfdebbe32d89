/*
 * Builds a layer's effects from a single descriptor. PsdReader_ReadObjectEffects checks the
 * versions and passes the parsed tree to GetEffects, which looks up a child for each kind of
 * effect and lets the type of the target choose the GetSettings overload. Those overloads share
 * helpers for inks, soft edges, contours and fills. Values without a child keep their defaults
 * throughout.
 */
#include "PsdReader/Blocks/Contour.h"
#include "PsdReader/Blocks/Fills.h"

using namespace psd;

namespace {

constexpr std::uint32_t kObjectEffectsVersion = 0;
// Maps 0 to 100 percent onto 0 to 255.
constexpr double kLevelsPerPercent = 2.55;

// The keys under which an effect stores one ink. A bevel holds two inks in the same descriptor, so
// the keys cannot be fixed.
struct InkKeys {
    std::string_view blendMode;
    std::string_view color;
    std::string_view opacity;
};

constexpr InkKeys kInkKeys{"Md  ", "Clr ", "Opct"};
constexpr InkKeys kHighlightKeys{"hglM", "hglC", "hglO"};
constexpr InkKeys kShadowKeys{"sdwM", "sdwC", "sdwO"};

void GetBlending(const Descriptor& from, const InkKeys& keys, BlendMode& mode, std::uint8_t& opacity) {
    // The position in this list becomes the BlendMode, so the order must match that enumeration:
    // "Mltp" gives 3. An unlisted name gives the first value.
    from.Get(keys.blendMode, mode,
             {"Nrml",    "Dslv",        "Drkn", "Mltp", "CBrn", "linearBurn", "Lghn",        "Scrn",
              "CDdg",    "linearDodge", "Ovrl", "SftL", "HrdL", "vividLight", "linearLight", "pinLight",
              "hardMix", "Dfrn",        "Xclu", "H   ", "Strt", "Clr ",       "Lmns"});
    if (const Descriptor* percent = from.Find(keys.opacity)) {
        // Adding 0.5 turns truncation into rounding: 25 percent is 63.75, then 64.25, stored as
        // 64.
        opacity = TruncateToByte(percent->number * kLevelsPerPercent + 0.5);
    }
}

void GetInk(const Descriptor& from, Ink& ink, const InkKeys& keys = kInkKeys) {
    GetBlending(from, keys, ink.blendMode, ink.opacity);
    from.GetColor(keys.color, ink.color);
    // The descriptor has one colour for the ink, so both fields receive it.
    from.GetColor(keys.color, ink.nativeColor);
}

void GetTechnique(const Descriptor& from, std::string_view key, Technique& technique) {
    from.Get(key, technique, {"SfBL", "PrBL", "Slmt"});
}

/// What shadows and glows share.
template <typename SoftEffect>
void GetSoftEdge(const Descriptor& from, SoftEffect& effect) {
    // Works for any effect type with these member names; Shadow and Glow need no common base for
    // it.
    GetInk(from, effect.ink);
    from.Get("Ckmt", effect.spread);
    from.Get("blur", effect.size);
    from.Get("Nose", effect.noise);
    from.Get("AntA", effect.antiAliased);
    GetContour(from, "TrnS", effect.contour);
}

void GetSettings(const Descriptor& from, Shadow& shadow) {
    GetSoftEdge(from, shadow);
    from.Get("uglg", shadow.useGlobalAngle);
    from.Get("lagl", shadow.angle);
    from.Get("Dstn", shadow.distance);
}

void GetSettings(const Descriptor& from, DropShadow& shadow) {
    // The cast selects the overload for Shadow. Without it this function would call itself without
    // end.
    GetSettings(from, static_cast<Shadow&>(shadow));
    from.Get("layerConceals", shadow.layerKnocksOut);
}

void GetSettings(const Descriptor& from, Glow& glow) {
    GetSoftEdge(from, glow);
    // The presence of a gradient is what marks the glow as using one. GetGradient does nothing
    // when it is missing.
    glow.usesGradient = from.Find("Grad") != nullptr;
    GetGradient(from, glow.gradient);
    GetTechnique(from, "GlwT", glow.technique);
    from.Get("Inpr", glow.range);
    from.Get("ShdN", glow.jitter);
}

void GetSettings(const Descriptor& from, InnerGlow& glow) {
    // As with the drop shadow, the cast prevents endless recursion.
    GetSettings(from, static_cast<Glow&>(glow));
    from.Get("glwS", glow.source, {"SrcC", "SrcE"});
}

void GetSettings(const Descriptor& from, Bevel& bevel) {
    from.Get("bvlS", bevel.style, {"OtrB", "InrB", "Embs", "PlEb", "strokeEmboss"});
    GetTechnique(from, "bvlT", bevel.technique);
    from.Get("srgR", bevel.depth);
    from.Get("bvlD", bevel.direction, {"In  ", "Out "});
    from.Get("blur", bevel.size);
    from.Get("Sftn", bevel.soften);

    from.Get("lagl", bevel.angle);
    from.Get("uglg", bevel.useGlobalAngle);
    from.Get("Lald", bevel.altitude);
    // A bevel has two curves: "TrnS" shapes the gloss and "MpgS", read below, the contour.
    // Swapping the keys would still read without an error.
    GetContour(from, "TrnS", bevel.glossContour);
    from.Get("antialiasGloss", bevel.antiAliasedGloss);
    GetInk(from, bevel.highlight, kHighlightKeys);
    GetInk(from, bevel.shadow, kShadowKeys);

    from.Get("useShape", bevel.usesContour);
    GetContour(from, "MpgS", bevel.contour);
    from.Get("AntA", bevel.antiAliased);
    from.Get("Inpr", bevel.range);
    from.Get("ShdN", bevel.jitter);

    from.Get("useTexture", bevel.usesTexture);
    // The texture's settings are children of the bevel itself, so GetFill gets the bevel's
    // descriptor.
    GetFill(from, bevel.texture);
    from.Get("textureDepth", bevel.textureDepth);
    from.Get("InvT", bevel.invertTexture);
}

void GetSettings(const Descriptor& from, Satin& satin) {
    GetInk(from, satin.ink);
    from.Get("AntA", satin.antiAliased);
    from.Get("Invr", satin.invert);
    from.Get("lagl", satin.angle);
    from.Get("Dstn", satin.distance);
    from.Get("blur", satin.size);
    // Satin keeps its curve under "MpgS", unlike shadows and glows, which use "TrnS".
    GetContour(from, "MpgS", satin.contour);
}

void GetSettings(const Descriptor& from, ColorOverlay& overlay) {
    GetInk(from, overlay.ink);
}

template <typename Fill>
void GetSettings(const Descriptor& from, Overlay<Fill>& overlay) {
    // The colours come from the fill, so only the blend mode and opacity of the usual ink keys are
    // taken.
    GetBlending(from, kInkKeys, overlay.blendMode, overlay.opacity);
    GetFill(from, overlay.fill);
}

void GetSettings(const Descriptor& from, Stroke& stroke) {
    from.Get("Styl", stroke.position, {"OutF", "InsF", "CtrF"});
    from.Get("PntT", stroke.paint, {"SClr", "GrFl", "Ptrn"});
    from.Get("Sz  ", stroke.size);
    // Colour, gradient and pattern are all read, whichever of them `paint` selects. Gradient and
    // pattern look in the same descriptor and so share its "Scl " and "Algn".
    GetInk(from, stroke.ink);
    GetFill(from, stroke.gradient);
    GetFill(from, stroke.pattern);
}

/// The master switch is the item behind the scale, whatever its key.
void GetScaleAndSwitch(const Descriptor& style, Effects& effects) {
    style.Get("Scl ", effects.scale);
    const Descriptor* scale = style.Find("Scl ");
    // The comparison with the last child keeps std::next inside the vector. If the scale is
    // missing or last, `visible` keeps its default.
    if (scale != nullptr && scale != &style.children.back()) {
        effects.visible = std::next(scale)->number != 0;
    }
}

Effects GetEffects(const Descriptor& style) {
    Effects effects;
    // Counts an effect as present when its child exists, even if "enab" then switches it off. An
    // effect without a child is left at its defaults.
    const auto get = [&](std::string_view key, auto& effect) {
        if (const Descriptor* from = style.Find(key)) {
            ++effects.count;
            effect.present = true;
            from->Get("enab", effect.enabled);
            GetSettings(*from, effect);
        }
    };
    GetScaleAndSwitch(style, effects);
    get("DrSh", effects.dropShadow);
    get("IrSh", effects.innerShadow);
    get("OrGl", effects.outerGlow);
    get("IrGl", effects.innerGlow);
    get("ebbl", effects.bevel);
    get("ChFX", effects.satin);
    get("SoFi", effects.colorOverlay);
    get("GrFl", effects.gradientOverlay);
    get("patternFill", effects.patternOverlay);
    get("FrFX", effects.stroke);
    return effects;
}

} // namespace

Status PsdReader_ReadObjectEffects(Context& context, LayerRecord& layer) {
    if (PsdReader_ReadU32(context) != kObjectEffectsVersion) {
        return Status::BadEffectsVersion;
    }
    // A version of its own stands in front of the descriptor, behind the one just checked; both
    // failures give the same status. An object that is cut off still gives a tree and Status::Ok,
    // and shows only in the cursor's damaged state.
    const std::optional<Descriptor> style = ReadDescriptor(context);
    if (!style) {
        return Status::BadEffectsVersion;
    }
    layer.AddItem({ItemKind::ObjectEffects, GetEffects(*style)});
    return Status::Ok;
}
