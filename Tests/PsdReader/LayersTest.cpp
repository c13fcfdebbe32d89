/*
 * Loads documents whose layer records, tagged blocks and adjustment data are assembled byte by
 * byte, and compares the resulting fields or the status of a refusal. Record and group tests come
 * first, then tables of malformed input, then adjustments and the type tool. Distinct or counting
 * numbers fill the fields, so a wrong offset changes a result. Two byte strings, for levels and
 * curves, are shared: the tests append an extension to them, valid in one test and broken in
 * another.
 */
#include "Tests/PsdReader/Loading.h"

namespace test {
namespace {

using namespace psd;
using testing::ElementsAre;
using testing::FieldsAre;

/// The 16-bit numbers 1, 2, 3 and so on, so that a field that is read from the wrong place shows.
std::string Counting(int count) {
    std::string bytes;
    for (int value = 1; value <= count; ++value) {
        bytes += U16({value});
    }
    return bytes;
}

// A version and the 29 records of five numbers that come before an optional "Lvls" extension.
const std::string kBasicLevels = U16({2}) + Counting(29 * 5);
// The bit mask 0b100 selects curve 2, which has two points. Each point is stored with its output
// first, so 10, 0 is read as Point{0, 10}.
const std::string kCurves = U8({0}) + U16({1}) + U32({0b100}) + U16({2, 10, 0, 200, 255});

TEST(PsdLayers, ARecordKeepsItsFieldsAndSettings) {
    PsdLayer source = PsdLayer::Named("four");
    source.top = -3;
    source.bottom = -2;
    source.blending = "8BIMlum ";
    source.opacity = 77;
    source.clipping = 2;
    // Bit 1 means hidden, so the layer is not visible. Bit 4 marks irrelevant pixel data but
    // counts only if bit 3 is set too; bit 3 is clear, hence the expected false.
    source.flags = 0b1'0011;
    // The blocks include an unknown key with an odd length, which must be stepped over without
    // disturbing those behind it. "fxrp" holds -2.9, cut to -2, and 1e300, limited to INT32_MAX.
    // "brst" names channel 2 and a channel 40 that the layer lacks. The "lsct" type 0 leaves the
    // layer an ordinary one but still supplies a blend mode.
    source.blocks = PsdBlock("luni", Unicode(u"f\u00FCnf")) + PsdBlock("????", "odd") + PsdBlock("lyid", U32({5})) +
                    PsdBlock("lnsr", U32({6})) + PsdBlock("lyvr", U32({7})) + PsdBlock("clbl", U32({0})) +
                    PsdBlock("knko", U8({1, 0, 0, 0})) + PsdBlock("iOpa", U8({99, 0, 0, 0})) +
                    PsdBlock("lspf", U32({0b110})) + PsdBlock("lclr", U8({1, 2, 3, 4, 0, 0, 0, 0})) +
                    PsdBlock("fxrp", F64(-2.9) + F64(1e300)) + PsdBlock("brst", U32({2, 40})) +
                    PsdBlock("lsct", U32({0}) + "8BIMmul ");
    // Copied by value because the document that Load returns is freed at the end of this
    // statement.
    const PsdReader_LayerRecord layer = Load(WithLayer(source))->layers.at(0);

    EXPECT_EQ(layer.type, LayerType::Layer);
    // The last two numbers are width and height, derived from the edges: -2 - -3 = 1 row.
    EXPECT_EQ(layer.rectangle, (Rectangle{-3, 0, -2, 1, 1, 1}));
    EXPECT_THAT(std::tie(layer.name, layer.unicodeName), FieldsAre("four", u"f\u00FCnf"));
    EXPECT_THAT(std::tie(layer.blendMode, layer.sectionBlendMode),
                FieldsAre(BlendMode::Luminosity, BlendMode::Multiply));
    EXPECT_THAT(std::tie(layer.opacity, layer.fillOpacity, layer.clipping), FieldsAre(77, 99, true));
    EXPECT_THAT(std::tie(layer.transparencyProtected, layer.visible, layer.obsolete, layer.pixelDataIrrelevant),
                FieldsAre(true, false, false, false));
    EXPECT_THAT(layer.channelRanges, ElementsAre(BlendingRange{1, 2, 3, 4}));
    EXPECT_THAT(std::tie(layer.id, layer.nameSource, layer.version), FieldsAre(5U, 6U, 7U));
    EXPECT_THAT(std::tie(layer.blendClippedElements, layer.blendInteriorElements, layer.knockout),
                FieldsAre(false, false, true));
    EXPECT_THAT(std::tie(layer.protectTransparency, layer.protectComposite, layer.protectPosition),
                FieldsAre(false, true, true));
    EXPECT_EQ(layer.sheetColor, 0xFF010203);
    EXPECT_EQ(layer.referencePoint, (Point{-2, INT32_MAX}));
    // Each length of 3 is the two-byte compression code and one sample.
    EXPECT_THAT(layer.channels, ElementsAre(FieldsAre(0, 3U, false), FieldsAre(1, 3U, false), FieldsAre(2, 3U, true)));
}

TEST(PsdLayers, EachLayerGetsTheInnermostGroupAroundIt) {
    PsdDocument source;
    // A negative layer count is legal in the format; its absolute value is the number of layers.
    source.layerCountSign = -1;
    // Layers are stored from bottom to top, so a group's end comes before its content and its
    // header after it. Read from the top, "outer" holds "high", "inner" and "low". The end at
    // index 1 has no group left to close and must be ignored.
    source.layers = {PsdLayer::Named(""),      PsdLayer::GroupEnd(),    PsdLayer::GroupEnd(),
                     PsdLayer::Named("low"),   PsdLayer::GroupEnd(),    PsdLayer::Named("deep"),
                     PsdLayer::Group("inner"), PsdLayer::Named("high"), PsdLayer::Group("outer")};
    // The document has to stay alive during the comparisons, since the parent pointers point into
    // its own layers.
    const Document document = Load(source);
    const auto& layers = document->layers;
    ASSERT_EQ(layers.size(), 9U);
    EXPECT_EQ(layers[7].parent, &layers[8]);
    EXPECT_EQ(layers[5].parent, &layers[6]);
    EXPECT_EQ(layers[3].parent, &layers[8]);
    EXPECT_EQ(layers[0].parent, nullptr);
}

TEST(PsdLayers, TheSixteenBitBlockBehindTheGlobalMaskReplacesTheLayers) {
    PsdDocument source = WithLayer(PsdLayer::Named("old"));
    source.globalMask = ColorRecord(9, 8, 7) + U16({50}) + U8({128, 0, 0, 0});
    // The trailing text is not a block. It ends the search for blocks without failing the load,
    // and the merged image is still read correctly afterwards.
    source.globalBlocks =
        "8BIMLr16" + PsdLayerInfo({PsdLayer::Named("a"), PsdLayer::Named("b")}) + "what follows is no block";
    const Document document = Load(source);
    EXPECT_THAT(document->globalLayerMask, FieldsAre(0xFF090807, 50, 128));
    ASSERT_EQ(document->layers.size(), 2U);
    EXPECT_EQ(document->layers[0].name, "a");
    EXPECT_THAT(document->mergedPixels, ElementsAre(0xFF010203));
}

TEST(PsdLayers, AMalformedRecordEndsTheLoad) {
    // Takes a pointer to a member so that each case damages one raw field of an otherwise valid
    // layer.
    const auto statusWith = [](std::string PsdLayer::*field, const std::string& bytes) {
        PsdLayer layer = PsdLayer::Named("layer");
        layer.*field = bytes;
        return StatusOf(WithLayer(layer));
    };
    EXPECT_EQ(statusWith(&PsdLayer::blending, "8BIXnorm"), -500);
    EXPECT_EQ(statusWith(&PsdLayer::blendingRanges, Counting(4)), -56);
    EXPECT_EQ(statusWith(&PsdLayer::blocks, "8B64luni" + U32({0})), -528);
    EXPECT_EQ(statusWith(&PsdLayer::blocks, "8BIMluni" + U32({0xFFFFFFFF})), -5);
}

TEST(PsdLayers, AMalformedBlockEndsTheLoadWithItsOwnStatus) {
    const std::string oneEffect = U16({0, 1}) + "8BIM";
    // A case shows which rule is tested first. The effect records give a size of 0, yet the status
    // is that of their version. Levels with a count of 30 but no thirtieth record fail with -506;
    // the same header with the record loads in LevelsAndCurvesReadTheirExtensions. A wrong blend
    // signature in "lsct" gives -529 only when the block ends there: with four more bytes the
    // document loads. A wrong signature in "sofi" shares -500 with the layer's own blend mode.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"lsct", U32({1}) + "8BIXpass", -529},
        {"lsct", U32({1}) + "8BIXpass" + U32({0}), 0},
        {"luni", U32({0x7FFFFFFF}), -5},
        {"levl", U16({1}), -503},
        {"levl", kBasicLevels + "Lvlx" + U16({3, 29}), -505},
        {"levl", kBasicLevels + "Lvls" + U16({3, 30}), -506},
        {"levl", kBasicLevels + "Lvls" + U16({2, 29}), -507},
        {"curv", U8({0}) + U16({2}), -508},
        {"curv", kCurves + "Crvx" + U16({4}), -509},
        {"curv", kCurves + "Crv " + U16({3}), -510},
        {"hue2", U16({1}), -511},
        {"selc", U16({2}), -512},
        {"mixr", U16({2}), -513},
        {"phfl", U16({2}), -514},
        {"grdm", U16({2}), -515},
        {"lrFX", U16({1}), -516},
        {"lfx2", U32({1, 16}), -516},
        {"lfx2", U32({0, 15}), -516},
        {"lrFX", U16({0, 1}) + "8BIX", -517},
        {"lrFX", oneEffect + "what", -518},
        {"lrFX", oneEffect + "cmnS" + U32({0, 2}), -519},
        {"lrFX", oneEffect + "isdw" + U32({0, 1}), -520},
        {"lrFX", oneEffect + "oglw" + U32({0, 1}), -521},
        {"lrFX", oneEffect + "iglw" + U32({0, 1}), -522},
        {"lrFX", oneEffect + "bevl" + U32({0, 1}), -523},
        {"lrFX", oneEffect + "sofi" + U32({0, 0}), -524},
        {"lrFX", oneEffect + "sofi" + U32({0, 2}) + "8BIXnorm", -500},
        {"SoCo", U32({15}), -525},
        {"GdFl", U32({15}), -526},
        {"PtFl", U32({15}), -530},
    };
    for (const auto& [key, data, status] : cases) {
        EXPECT_EQ(StatusOf(WithBlock(key, data)), status) << key;
    }
}

TEST(PsdAdjustments, MakeTheirLayerAnAdjustmentAndKeepTwentyItemsAtMost) {
    PsdLayer source;
    // Five blocks more than are kept: the surplus is dropped and does not fail the load.
    for (int count = 0; count < 25; ++count) {
        source.blocks += PsdBlock("nvrt", "");
    }
    const PsdReader_LayerRecord layer = Load(WithLayer(source))->layers[0];
    // The enumerators are compared as plain numbers, so reordering either enum fails here.
    EXPECT_EQ(static_cast<int>(layer.type), 13);
    EXPECT_TRUE(layer.isAdjustment);
    ASSERT_EQ(layer.items.size(), 20U);
    EXPECT_EQ(static_cast<int>(layer.items[0].kind), 8);
}

TEST(PsdAdjustments, LevelsAndCurvesReadTheirExtensions) {
    // Zeros behind the records are not an extension, so the count stays at 29.
    EXPECT_EQ(LoadItem<Levels>("levl", kBasicLevels + U32({0})).records.size(), 29U);
    // The extension's count of 30 includes the 29 basic records, so a single record follows and
    // lands at index 29. Its last number is in hundredths: 150 becomes 1.5.
    const auto levels = LoadItem<Levels>("levl", kBasicLevels + "Lvls" + U16({3, 30, 1, 2, 3, 4, 150}));
    EXPECT_THAT(levels.records.at(29), FieldsAre(1, 2, 3, 4, 1.5f));

    const auto curve = ElementsAre(FieldsAre(2, ElementsAre(Point{0, 10}, Point{255, 200})));
    // The extension repeats curve 2 up to the last output, which each of the next two lines
    // appends. With 255 it equals the basic curve and the flag stays false; with 254 it differs,
    // the flag is set and the basic curve is still the one kept.
    const std::string repeat = kCurves + "Crv " + U16({4, 0, 1, 2, 2, 10, 0, 200});
    EXPECT_THAT(LoadItem<Curves>("curv", repeat + U16({255})), FieldsAre(curve, false));
    EXPECT_THAT(LoadItem<Curves>("curv", repeat + U16({254})), FieldsAre(curve, true));
}

TEST(PsdAdjustments, FixedRecordsAreReadToTheirLastField) {
    EXPECT_THAT(LoadItem<BrightnessContrast>("brit", U16({-5, 6, 7}) + U8({1})), FieldsAre(-5, 6, 7, true));
    const auto balance = LoadItem<ColorBalance>("blnc", Counting(9) + U8({1}));
    EXPECT_THAT(std::tie(balance.ranges[2], balance.preserveLuminosity), FieldsAre(ElementsAre(7, 8, 9), true));
    // The 48 numbers are three for colorizing, three for the master and six ranges of seven. The
    // last range starts at 6 + 5 * 7 + 1 = 42.
    const auto hue = LoadItem<HueSaturation>("hue2", U16({2}) + U8({1, 0}) + Counting(48));
    EXPECT_THAT(std::tie(hue.colorize, hue.master), FieldsAre(true, ElementsAre(4, 5, 6)));
    EXPECT_THAT(hue.ranges[5], FieldsAre(ElementsAre(42, 43, 44, 45), ElementsAre(46, 47, 48)));
    // Forty numbers make ten rows of four, so the last row begins with 37.
    EXPECT_THAT(LoadItem<SelectiveColor>("selc", U16({1, 1}) + Counting(40)).corrections[9],
                ElementsAre(37, 38, 39, 40));
    EXPECT_EQ(LoadItem<Threshold>("thrs", U16({128, 0})).level, 128);
    EXPECT_EQ(LoadItem<Posterize>("post", U16({4, 0})).levels, 4);
    // Four rows of five numbers; the last starts with 16.
    EXPECT_THAT(LoadItem<ChannelMixer>("mixr", U16({1, 0}) + Counting(20)).rows[3], ElementsAre(16, 17, 18, 19, 20));
    // The components lose their low byte, so 0x3FF gives 3. 0xFFFFFF00 must be treated as unsigned
    // to give 0xFFFFFF.
    EXPECT_THAT(LoadItem<PhotoFilter>("phfl", U16({3}) + U32({0x100, 0xFFFFFF00, 0x3FF, 25}) + U8({1, 0})),
                FieldsAre(ElementsAre(1U, 0xFFFFFFU, 3U), 25U, true));
}

TEST(PsdAdjustments, AGradientMapHasNoiseSettingsOnlyWhenItSaysSo) {
    const std::string stops = U16({1}) + U8({1, 0}) + Unicode(u"dusk") + U16({1}) + U32({4096, 50}) +
                              ColorRecord(1, 2, 3) + U16({0, 1}) + U32({8, 40}) + U16({255});
    // The colour record does double duty: its leading 0 is the colour model and its four
    // components are the minimum colour. The maximum follows without a model of its own.
    const std::string noise =
        U16({1}) + U32({77}) + U16({1, 0}) + U32({2048}) + ColorRecord(4, 5, 6) + U16({0x700, 0x800, 0x900, 0});
    const auto gradient = FieldsAre(u"dusk", 9, ElementsAre(FieldsAre(4096, 50, 0xFF010203, ColorStop::Type::User)),
                                    ElementsAre(FieldsAre(8, 40, 255)));
    // The 9 between expansion count and length ends up inside the gradient.
    EXPECT_THAT(LoadItem<GradientMap>("grdm", stops + U16({2, 9, 32}) + noise),
                FieldsAre(true, false, gradient, 2, 32, 1, 77U, true, false, 2048U, 0, 0xFF040506, 0xFF070809));
    // Any length other than 32 would mean something else; 31 leaves the noise settings at zero
    // although their bytes follow.
    EXPECT_EQ(LoadItem<GradientMap>("grdm", stops + U16({2, 9, 31}) + noise).randomSeed, 0U);
    // An expansion count of 0 means that no length follows either, so even a 32 is not taken over.
    EXPECT_EQ(LoadItem<GradientMap>("grdm", stops + U16({0, 9, 32}) + noise).length, 0);
}

TEST(PsdTypeTool, KeepsFontsStylesAndLines) {
    const std::string transform = F64(1) + F64(0) + F64(0) + F64(1) + F64(20) + F64(30);
    const std::string fonts =
        U16({6, 1, 3}) + U32({1}) + Pascal("Serif-Bold") + Pascal("Serif") + Pascal("Bold") + U16({0}) + U32({1, 400});
    // The 4 is the style's own mark and the 3 refers to the font above; the line of text refers
    // back to the style by its 4.
    const std::string styles = U16({1, 4, 3}) + U32({12, 1, 2, 14, -1}) + U8({0, 1});
    // The numbers 5 and 6 are the placement, and the 1 behind 100 is the character count.
    const std::string text = U16({0}) + U32({100, 1, 5, 6, 0, 1}) + U16({1}) + U32({1}) + U16({0, 2, 'A', 4});
    const auto tool =
        LoadItem<TypeTool>("tySh", U16({1}) + transform + fonts + styles + text + ColorRecord(1, 2, 3) + U8({1}));
    EXPECT_EQ(tool.transform[5], 30);
    EXPECT_THAT(tool.fonts, ElementsAre(FieldsAre(3, 1U, "Serif-Bold", "Serif", "Bold", 0, ElementsAre(400))));
    EXPECT_THAT(tool.styles, ElementsAre(FieldsAre(4, 3, 12, 1, 2, 14, -1, false, true)));
    EXPECT_THAT(tool.lines, ElementsAre(FieldsAre(1U, 0, 2, u'A', 4)));
    EXPECT_THAT(std::tie(tool.placement, tool.color, tool.antiAliased), FieldsAre(Point{5, 6}, 0xFF010203, true));
}

} // namespace
} // namespace test
