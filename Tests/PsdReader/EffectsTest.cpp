/*
 * Builds descriptors and fixed effect records as raw bytes, loads them inside a minimal document
 * and compares the structures that come out. The helpers nest from the inside out: single values
 * go into lists and objects, these go into a style or fill block, and LoadStyle or LoadItem turns
 * the block into a record. The constants at namespace scope are built by the same helpers, so
 * their order of definition matters. The last two tests turn to values that must be stepped over
 * or refused.
 */
#include "Tests/PsdReader/Loading.h"

#include <algorithm>
#include <limits>

namespace test {
namespace {

using namespace psd;
using testing::ElementsAre;
using testing::FieldsAre;

using Items = std::vector<std::pair<std::string, std::string>>;

// A zero length stands for an id of exactly four characters, so "null" becomes a zero and its
// letters, while "masterFXSwitch" is written with its real size.
std::string Id(const std::string& id) {
    return id.size() == 4 ? U32({0}) + id : Sized(id);
}

// Must stay above kGradient and kPattern: objects of one source file are initialized in order of
// definition, and the initializers of those two read this string through Body.
const std::string kClass = Unicode(u"name") + Id("null");
const std::string kTrue = "bool" + U8({1});
const std::string kFalse = "bool" + U8({0});

std::string Body(const Items& items) {
    std::string bytes = kClass + U32({std::ssize(items)});
    for (const auto& [key, value] : items) {
        bytes += Id(key) + value;
    }
    return bytes;
}

std::string Object(const Items& items) {
    return "Objc" + Body(items);
}

std::string List(const std::vector<std::string>& values) {
    std::string bytes = "VlLs" + U32({std::ssize(values)});
    for (const std::string& value : values) {
        bytes += value;
    }
    return bytes;
}

// The unit is pixels even for angles and percentages. The expected results use the bare value, so
// the unit must not influence them.
std::string Number(double value) {
    return "UntF#Pxl" + F64(value);
}

std::string Enum(const std::string& name) {
    return "enum" + Id("type") + Id(name);
}

std::string Rgb(double red, double green, double blue) {
    return Object({{"Rd  ", "doub" + F64(red)}, {"Grn ", "doub" + F64(green)}, {"Bl  ", "doub" + F64(blue)}});
}

// Serves as a curve point and also as an offset, where "Cnty" is one more key without effect on
// the result.
std::string At(double x, double y, const std::string& continuous = kTrue) {
    return Object({{"Hrzn", Number(x)}, {"Vrtc", Number(y)}, {"Cnty", continuous}});
}

std::string Curve(const std::vector<std::string>& points) {
    return Object({{"Crv ", List(points)}});
}

// The two leading numbers are versions. LayersTest.cpp shows that 1 and 16, or 0 and 15, are
// refused with -516.
std::string Style(const Items& items) {
    return U32({0, 16}) + Body(items);
}

Effects LoadStyle(const Items& items) {
    return LoadItem<Effects>("lfx2", Style(items));
}

// One location is a "long" and the other a unit value, so both number types have to be accepted
// for the same key.
const std::string kGradient = Object({
    {"Nm  ", "TEXT" + Unicode(u"dawn")},
    {"Intr", Number(4096)},
    {"Clrs",
     List({Object(
         {{"Clr ", Rgb(1, 2, 3)}, {"Type", Enum("BckC")}, {"Lctn", "long" + U32({7})}, {"Mdpn", Number(50)}})})},
    {"Trns", List({Object({{"Opct", Number(80)}, {"Lctn", Number(9)}, {"Mdpn", Number(40)}})})},
});
const std::string kPattern = Object({{"Nm  ", "TEXT" + Unicode(u"dots")}, {"Idnt", "TEXT" + Unicode(u"id")}});

// FieldsAre compares by position, so a field added to or moved within the gradient or its stops
// breaks this matcher. Stop opacity stays a percentage here (80), unlike the opacity of an effect,
// which is scaled to 255.
auto IsTheGradient() {
    return FieldsAre(u"dawn", 4096, ElementsAre(FieldsAre(7, 50, 0xFF010203, ColorStop::Type::Background)),
                     ElementsAre(FieldsAre(9, 40, 80)));
}

TEST(PsdFills, ReadTheirDescriptorsOverTheirDefaults) {
    // The three components cover the conversion to a byte: 254.9 is cut to 254, 1e9 is limited to
    // 255 and NaN becomes 0, which gives 0xFFFEFF00.
    const std::string solid = U32({16}) + Body({{"Clr ", Rgb(254.9, 1e9, std::numeric_limits<double>::quiet_NaN())}});
    EXPECT_EQ(LoadItem<SolidFill>("SoCo", solid).color, 0xFFFEFF00);
    EXPECT_EQ(Load(WithBlock("SoCo", solid))->layers[0].type, LayerType::SolidFill);
    // The angle is cut towards zero, from -90.7 to -90 and not to -91. No "Scl " is given, so the
    // 100 is a default.
    EXPECT_THAT(
        LoadItem<GradientFill>(
            "GdFl",
            U32({16}) + Body({{"Grad", kGradient}, {"Type", Enum("Rflc")}, {"Angl", Number(-90.7)}, {"Dthr", kTrue}})),
        FieldsAre(IsTheGradient(), GradientType::Reflected, -90, 100, true, false, true, Point{}));
    EXPECT_THAT(LoadItem<PatternFill>("PtFl", U32({16}) + Body({{"Ptrn", kPattern}, {"Scl ", Number(50)}})),
                FieldsAre(u"dots", u"id", 50, false, false, Point{}));
}

TEST(PsdEffects, FixedRecordsFillTheirEffects) {
    const std::string color = ColorRecord(1, 2, 3);
    const std::string native = ColorRecord(4, 5, 6);
    // The 16-bit 3 in front shifts the following 32-bit numbers by half a word. Together with the
    // closing 16-bit 0 they form four 32-bit fields whose upper halves hold 3, 4, 45 and 6: size,
    // spread, angle and distance.
    const std::string shadow = U16({3}) + U32({4, 45, 6}) + U16({0}) + color + "8BIMdark" + U8({1, 0, 100});
    const std::string glow = U32({7, 8}) + color + "8BIMlite" + U8({1, 90});
    const auto record = [](const std::string& key, int version, const std::string& data) {
        return "8BIM" + key + Sized(U32({version}) + data);
    };
    // The 7 must equal the number of records that follow, the common state "cmnS" included.
    // Version 2 records carry a native colour at their end, which the version 0 records lack.
    const auto effects =
        LoadItem<Effects>("lrFX", U16({0, 7}) + record("cmnS", 0, U8({1, 0, 0})) + record("dsdw", 0, shadow) +
                                      record("isdw", 2, shadow + native) + record("oglw", 0, glow) +
                                      record("iglw", 2, glow + U8({1}) + native) +
                                      record("bevl", 2,
                                             U32({10, 11, 12}) + "8BIMover8BIMdiff" + color + native +
                                                 U8({2, 20, 30, 1, 0, 1}) + native + color) +
                                      record("sofi", 2, "8BIMhue " + color + U8({40, 1}) + native));

    EXPECT_THAT(std::tie(effects.count, effects.visible, effects.satin.present), FieldsAre(7, true, false));
    const Shadow& drop = effects.dropShadow;
    EXPECT_THAT(
        std::tie(drop.present, drop.enabled, drop.size, drop.spread, drop.angle, drop.distance, drop.useGlobalAngle),
        FieldsAre(true, true, 3, 4, 45, 6, false));
    // A version 0 shadow has no native colour, so the default black stays. The opacity byte 100 is
    // taken over unscaled, unlike the percentages of a descriptor.
    EXPECT_EQ(drop.ink, (Ink{BlendMode::Darken, 0xFF010203, kBlack, 100}));
    EXPECT_EQ(effects.innerShadow.ink.nativeColor, 0xFF040506);
    EXPECT_EQ(effects.outerGlow.ink, (Ink{BlendMode::Lighten, 0xFF010203, 0xFFFFFFBE, 90}));
    EXPECT_THAT(std::tie(effects.innerGlow.size, effects.innerGlow.source, effects.innerGlow.ink.nativeColor),
                FieldsAre(7, InnerGlow::Source::Center, 0xFF040506));
    const Bevel& bevel = effects.bevel;
    EXPECT_THAT(std::tie(bevel.angle, bevel.size, bevel.soften, bevel.style, bevel.direction),
                FieldsAre(10, 11, 12, Bevel::Style::Emboss, Bevel::Direction::Down));
    // The bevel ends with the two native colours, passed in swapped order, so that mixing up
    // highlight and shadow, or colour and native colour, shows.
    EXPECT_EQ(bevel.highlight, (Ink{BlendMode::Overlay, 0xFF010203, 0xFF040506, 20}));
    EXPECT_EQ(bevel.shadow, (Ink{BlendMode::Difference, 0xFF040506, 0xFF010203, 30}));
    EXPECT_EQ(effects.colorOverlay.ink, (Ink{BlendMode::Hue, 0xFF010203, 0xFF040506, 40}));
}

TEST(PsdEffects, ADescriptorFillsEveryEffectOverItsDefaults) {
    const Effects effects = LoadStyle({
        {"Scl ", Number(100)},
        {"masterFXSwitch", kTrue},
        {"DrSh", Object({{"enab", kTrue},
                         {"Md  ", Enum("linearLight")},
                         {"Clr ", Rgb(1, 2, 3)},
                         {"Opct", Number(75)},
                         {"Dstn", Number(9.9)},
                         {"layerConceals", kTrue}})},
        {"IrSh", Object({{"Md  ", Enum("unheardOf")}})},
        {"OrGl", Object({{"Grad", kGradient}, {"GlwT", Enum("PrBL")}})},
        {"IrGl", Object({{"glwS", Enum("SrcC")}, {"Ckmt", Number(4)}})},
        {"ebbl", Object({{"bvlS", Enum("strokeEmboss")},
                         {"sdwM", Enum("Lmns")},
                         {"hglO", Number(100)},
                         {"Ptrn", kPattern},
                         {"InvT", kTrue}})},
        {"ChFX", Object({{"Invr", kTrue}, {"MpgS", Curve({At(0, 0), At(255, 255)})}})},
        {"SoFi", Object({})},
        {"GrFl", Object({{"Ofst", At(3, -4)}, {"Opct", Number(20)}})},
        {"patternFill", Object({{"Ptrn", kPattern}, {"phase", At(5, 6)}, {"Algn", kTrue}})},
        {"FrFX", Object({{"Styl", Enum("CtrF")}, {"PntT", Enum("GrFl")}, {"Sz  ", Number(3)}, {"Grad", kGradient}})},
    });
    // Ten objects describe an effect; the scale and the master switch are not counted.
    EXPECT_THAT(std::tie(effects.count, effects.visible), FieldsAre(10, true));
    const DropShadow& drop = effects.dropShadow;
    // 75 percent of 255 is 191.25, cut to 191. The descriptor's single colour also fills the
    // native colour.
    EXPECT_EQ(drop.ink, (Ink{BlendMode::LinearLight, 0xFF010203, 0xFF010203, 191}));
    EXPECT_THAT(std::tie(drop.enabled, drop.distance, drop.angle, drop.layerKnocksOut), FieldsAre(true, 9, 120, true));
    // An object without "enab" is present but not enabled, and a blend mode with an unknown name
    // ends up as Normal.
    EXPECT_THAT(std::tie(effects.innerShadow.present, effects.innerShadow.enabled, effects.innerShadow.ink.blendMode),
                FieldsAre(true, false, BlendMode::Normal));
    // The outer glow uses a gradient because its object holds "Grad"; the inner glow has none and
    // stays with its colour.
    EXPECT_THAT(std::tie(effects.outerGlow.usesGradient, effects.outerGlow.technique),
                FieldsAre(true, Technique::Precise));
    EXPECT_THAT(std::tie(effects.innerGlow.usesGradient, effects.innerGlow.source, effects.innerGlow.spread),
                FieldsAre(false, InnerGlow::Source::Center, 4));
    const Bevel& bevel = effects.bevel;
    EXPECT_THAT(std::tie(bevel.style, bevel.shadow.blendMode, bevel.highlight.opacity, bevel.texture.id,
                         bevel.texture.scale, bevel.invertTexture),
                FieldsAre(Bevel::Style::StrokeEmboss, BlendMode::Luminosity, 255, u"id", 100, true));
    EXPECT_THAT(std::tie(effects.satin.invert, effects.satin.contour), FieldsAre(true, kIdentityContour));
    EXPECT_EQ(effects.colorOverlay.ink.color, 0xFFFF0000);
    EXPECT_THAT(std::tie(effects.gradientOverlay.fill.offset, effects.gradientOverlay.opacity),
                FieldsAre(Point{3, -4}, 51));
    // The scale is 0 here because the object has no "Scl ", whereas the bevel's texture above
    // falls back to 100: the defaults depend on where a pattern is used.
    EXPECT_THAT(effects.patternOverlay.fill, FieldsAre(u"dots", u"id", 0, true, false, Point{5, 6}));
    const Stroke& stroke = effects.stroke;
    EXPECT_THAT(std::tie(stroke.position, stroke.paint, stroke.size, stroke.gradient.gradient),
                FieldsAre(Stroke::Position::Center, Stroke::Paint::Gradient, 3, IsTheGradient()));
}

TEST(PsdEffects, AContourIsSmoothThroughItsPointsButForCorners) {
    const auto peak = [](const std::string& continuous) {
        // The points are out of order and two share the input 110. They have to be sorted, and the
        // first of the two wins, so the peak is 200 and not 7.
        const std::string curve = Curve({At(210, 0), At(10, 0), At(110, 200, continuous), At(110, 7)});
        return LoadStyle({{"DrSh", Object({{"TrnS", curve}})}}).dropShadow.contour;
    };
    // A corner splits the curve into two straight pieces. Input 60 lies halfway between 10 and 110
    // and gives 100, and 109 gives 200 * 99 / 100 = 198. Outside the points the end values
    // continue.
    const Contour corner = peak(kFalse);
    EXPECT_THAT(std::tie(corner[0], corner[60], corner[109], corner[110], corner[160], corner[255]),
                FieldsAre(0, 100, 198, 200, 100, 0));
    // Without the corner the curve is flat around its peak, so 109 and 111 round to 200 instead of
    // 198.
    const Contour smooth = peak(kTrue);
    EXPECT_THAT(std::tie(smooth[10], smooth[109], smooth[110], smooth[111], smooth[210]),
                FieldsAre(0, 200, 200, 200, 0));
    // Covers inputs 0 to 109: the smooth curve must not dip on its way up.
    EXPECT_TRUE(std::is_sorted(smooth.begin(), smooth.begin() + 110));
}

TEST(PsdDescriptors, ValuesOfEveryTypeAreSteppedOver) {
    // The 7 counts the items that follow, one for each form of reference.
    const std::string reference = "obj " + U32({7}) + "prop" + kClass + Id("key ") + "Clss" + kClass + "Enmr" + kClass +
                                  Id("type") + Id("value") + "rele" + kClass + U32({1}) + "Idnt" + U32({2}) + "indx" +
                                  U32({3}) + "name" + kClass + Unicode(u"n");
    const std::string values[] = {
        "type" + kClass, "GlbC" + kClass, "alis" + Sized("path"), "GlbO" + Body({{"list", List({kTrue, kGradient})}}),
        reference,       "what"};
    // The scale behind the value is read correctly only if the reader consumed exactly the value's
    // bytes. "what" is an unknown type with nothing after its tag, so only the tag may be
    // consumed.
    for (const std::string& value : values) {
        EXPECT_EQ(LoadStyle({{"other", value}, {"Scl ", Number(33)}}).scale, 33) << value.substr(0, 4);
    }
    // A value of unknown length loses what follows it, but not the document.
    EXPECT_EQ(
        LoadStyle({{"SoFi", Object({})}, {"data", "tdta" + Sized("bytes")}, {"Scl ", Number(33)}, {"last", kGradient}})
            .count,
        1);
}

TEST(PsdDescriptors, EndlessNestingAndImpossibleCountsEndTheLoad) {
    // Each level is a list with one item, and kTrue closes the innermost, so the data are complete
    // and only the depth can be the reason for the refusal. Unlimited recursion would run out of
    // stack here.
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth) {
        nested += "VlLs" + U32({1});
    }
    // The other values announce more items or characters than the block has bytes. The message is
    // cut to 8 characters because the nested value is about 800,000 bytes long.
    for (const std::string& value :
         {nested + kTrue, "VlLs" + U32({0xFFFFFFFF}), "obj " + U32({0xFFFFFFFF}), "TEXT" + U32({0xFFFFFFFF})}) {
        EXPECT_EQ(StatusOf(WithBlock("lfx2", Style({{"item", value}}))), -5) << value.substr(0, 8);
    }
}

} // namespace
} // namespace test
