/*
 * Encodes known samples in the compressions, depths and colour modes that the format offers, loads
 * them and compares the decoded pixels. Layer channels come first, then colour conversion, masks
 * and patterns. WithGrayChannel and GraysOf form a round trip for single channels, and the pattern
 * helpers wrap a channel into a record and the record into a document. Damaged data are compared
 * by status only.
 */
#include "Tests/PsdReader/Loading.h"

namespace test {
namespace {

using namespace psd;
using testing::ElementsAre;
using testing::IsEmpty;

/// A gray document with one layer of 4 by 2 pixels.
PsdDocument WithGrayChannel(const std::string& data, int depth = 8) {
    // The data must begin with their compression code and decode to 4 * 2 = 8 samples at 8 bits.
    PsdLayer layer;
    layer.right = 4;
    layer.bottom = 2;
    layer.channels = {{0, data}};
    PsdDocument document = WithLayer(layer);
    document.mode = 1;
    document.depth = depth;
    document.channelCount = 1;
    return document;
}

std::string GraysOf(const PsdDocument& source) {
    const Document document = Load(source);
    std::string grays;
    for (const Argb pixel : document->layers.at(0).pixels) {
        // The cast keeps the lowest byte, the blue one, which is enough because red, green and
        // blue of a gray pixel are equal.
        grays += static_cast<char>(pixel);
    }
    return grays;
}

std::string Widened(const std::string& samples) {
    std::string wide;
    for (const char sample : samples) {
        // The sample becomes the upper byte and 0x5A the lower one. A reader that took the wrong
        // half would return 0x5A.
        wide += U8({sample, 0x5A});
    }
    return wide;
}

TEST(PsdChannels, EveryCompressionGivesTheSameSamples) {
    const std::string samples = U8({1, 2, 3, 0, 9, 9, 9, 9});
    // In the first run-length case 0x02 copies three bytes, 0x80 does nothing, 0x00 copies one and
    // 0xFD repeats the 9 four times (257 - 253). In compression 3 each sample is a difference from
    // its left neighbour and starts anew in each row: 1, 1, 1, 253 gives 1, 2, 3 and 256, which
    // wraps to 0. At 16 bits the sum must carry between the bytes: 0x01FF + 1 = 0x0200.
    const std::pair<std::string, int> cases[] = {
        {RawChannel(samples), 8},
        {U16({1, 7, 2}) + U8({0x02, 1, 2, 3, 0x80, 0x00, 0, 0xFD, 9}), 8},
        {U16({1, 7, 2}) + U8({0x05, 1, 2, 3, 0, 7, 7, 0x81, 9}), 8}, // Runs that pass the end of their rows.
        {U16({2}) + Deflate(samples + "more"), 8},
        {U16({3}) + Deflate(U8({1, 1, 1, 253, 9, 0, 0, 0})), 8},
        {RawChannel(Widened(samples)), 16},
        {RunLengthChannel(Widened(samples), 8), 16},
        {U16({3}) + Deflate(U16({0x01FF, 0x0001, 0x0100, 0xFD00, 0x0900, 0x0001, 0, 0})), 16},
    };
    for (const auto& [data, depth] : cases) {
        EXPECT_EQ(GraysOf(WithGrayChannel(data, depth)), samples) << testing::PrintToString(data);
    }
}

TEST(PsdChannels, NothingOfAnEarlierLayerShowsInABlankOrShortChannel) {
    PsdDocument source = WithGrayChannel(RawChannel("AAAAAAAA"));
    // Filled and blank layers alternate, so samples left over from a filled layer would show up as
    // 'A' in the blank one after it. A raw channel without a single byte is valid and black,
    // whereas one byte too few is refused in the next test.
    source.layers.resize(4, source.layers[0]);
    source.layers[1].channels[0].data = U16({0});
    source.layers[3].channels[0].data = U16({2}) + Deflate("");
    const Document document = Load(source);
    EXPECT_EQ(document->layers[1].pixels, std::vector<Argb>(8, kBlack));
    EXPECT_EQ(document->layers[3].pixels, std::vector<Argb>(8, kBlack));
}

TEST(PsdChannels, DamagedDataEndTheLoad) {
    // The -5 cases are a raw channel of seven bytes, missing row lengths, a row length of 9 with
    // only two bytes left, and a copy of four bytes where one remains.
    const std::pair<std::string, int> cases[] = {
        {RawChannel("1234567"), -5},
        {U16({1, 2}), -5},
        {U16({1, 2, 9}) + U8({0xFD, 1, 0xFD, 1}), -5},
        {U16({1, 2, 2}) + U8({0xFD, 1, 0x03, 1}), -5},
        {U16({2}) + "not zlib", -101},
        {U16({3}) + Deflate("12345678").substr(0, 5), -101},
        {U16({4}) + "12345678", -20},
    };
    for (const auto& [data, status] : cases) {
        EXPECT_EQ(StatusOf(WithGrayChannel(data)), status) << testing::PrintToString(data);
    }

    // An RGB layer has to bring all three of its colours.
    PsdLayer withoutBlue = PsdLayer::Named("layer");
    withoutBlue.channels.pop_back();
    EXPECT_EQ(StatusOf(WithLayer(withoutBlue)), -5);

    PsdDocument huge = WithGrayChannel(U16({0}));
    // The blank channel would be valid at a normal size, so the dimensions alone cause the
    // refusal. With left at INT32_MIN the width no longer fits into 32 signed bits.
    huge.layers[0].right = huge.layers[0].bottom = INT32_MAX;
    EXPECT_EQ(StatusOf(huge), -5);
    huge.layers[0].left = INT32_MIN;
    EXPECT_EQ(StatusOf(huge), -5);
}

TEST(PsdChannels, AreFoundByTheirIdAndTheLaterOfTwoCounts) {
    PsdLayer layer = PsdLayer::Named("layer");
    // The alpha comes first, so the position of a channel cannot stand in for its id. The second
    // channel 0 replaces the red of the first, and channel 9 is ignored.
    layer.channels.insert(layer.channels.begin(), {-1, RawChannel(U8({0x80}))});
    layer.channels.push_back({0, RawChannel(U8({0x44}))});
    layer.channels.push_back({9, RawChannel(U8({0x55}))});
    EXPECT_THAT(Load(WithLayer(layer))->layers[0].pixels, ElementsAre(0x80442233));
}

TEST(PsdColors, LayersAndTheMergedImageConvertAlikeInEveryMode) {
    struct Case {
        int mode;
        std::string colors;
        std::string extra;
        Argb expected;
    };
    // CMYK samples are stored inverted: 255 means no ink, so four times 255 is white. The extra
    // sample is the alpha, except in mode 7: there 128 yields the same colours as a CMYK black of
    // 128, and the pixel stays opaque.
    const Case cases[] = {
        {1, U8({0x12}), "", 0xFF121212},
        {8, U8({0x12}), U8({0x34}), 0x34121212},
        {3, U8({1, 2, 3}), "", 0xFF010203},
        {3, U8({1, 2, 3}), U8({4}), 0x04010203},
        {4, U8({255, 255, 255, 255}), "", 0xFFFFFFFF},
        {4, U8({255, 255, 255, 0}), "", 0xFF000000},
        {4, U8({0, 128, 255, 128}), U8({9}), 0x09014180},
        {7, U8({0, 128, 255}), "", 0xFF0181FF},
        {7, U8({0, 128, 255}), U8({128}), 0xFF014180},
        {9, U8({128, 128, 128}), "", 0xFF777777},
        {9, U8({137, 208, 195}), U8({7}), 0x07FF0000},
    };
    for (const Case& test : cases) {
        for (const int depth : {8, 16}) {
            const auto channel = [depth](const std::string& samples) {
                return RawChannel(depth == 16 ? Widened(samples) : samples);
            };
            PsdDocument source = WithLayer(PsdLayer::Named("layer"));
            source.mode = test.mode;
            source.depth = depth;
            source.channelCount = static_cast<int>(test.colors.size() + test.extra.size());
            // The merged image has one compression code in front of all its planes, while each
            // layer channel below gets its own.
            source.merged = channel(test.colors + test.extra);
            auto& channels = source.layers[0].channels;
            channels.clear();
            for (const char sample : test.colors + test.extra) {
                // The size before the insertion is the next colour's id; the extra sample gets -1.
                channels.push_back({channels.size() < test.colors.size() ? static_cast<int>(channels.size()) : -1,
                                    channel(U8({sample}))});
            }
            const Document document = Load(source);
            EXPECT_THAT(document->layers[0].pixels, ElementsAre(test.expected)) << test.mode << ' ' << depth;
            EXPECT_THAT(document->mergedPixels, ElementsAre(test.expected)) << test.mode << ' ' << depth;
        }
    }
}

TEST(PsdColors, BitmapRowsArePaddedToBytesAndASetBitIsBlack) {
    // Four pixels fill half a byte. The lower bits of the first row are set on purpose: as padding
    // they must not leak into the second row.
    PsdDocument source = WithGrayChannel(RunLengthChannel(U8({0b1010'1111, 0b0001'0000}), 1), 1);
    source.mode = 0;
    EXPECT_EQ(GraysOf(source), U8({0, 255, 0, 255, 255, 255, 255, 0}));
}

TEST(PsdColors, AnIndexIsTransparentOnlyBeyondTheValidColoursOrWhenNamedSo) {
    PsdDocument source;
    source.mode = 2;
    source.channelCount = 1;
    source.width = 4;
    // The table is stored by planes: three reds, three greens, three blues. Nine bytes thus make
    // three colours, and index 3 lies beyond them.
    source.colorModeData = U8({1, 2, 3, 0, 0, 0, 0, 0, 0});
    source.merged = RawChannel(U8({0, 1, 2, 3}));
    // Without resource 1047, index 0 is the transparent one.
    EXPECT_THAT(Load(source)->mergedPixels, ElementsAre(kTransparent, 0xFF020000, 0xFF030000, kTransparent));
    // Resource 1046 limits the valid colours to two and 1047 makes index 1 transparent, so index 0
    // shows its colour again.
    source.resources = PsdResource(1046, U16({2})) + PsdResource(1047, U16({1}));
    EXPECT_THAT(Load(source)->mergedPixels, ElementsAre(0xFF010000, kTransparent, kTransparent, kTransparent));
    // A count larger than the table must not lead to reads past its end.
    source.resources = PsdResource(1046, U16({256}));
    EXPECT_EQ(Load(source)->mergedPixels.at(3), kTransparent);
}

TEST(PsdColors, ColourRecordsConvertByTheirSpace) {
    // Hue is in degrees, the other components of these cases are percentages. The cyan of 255 is
    // limited to 100, and the magenta gives 255 * 0.5 * 0.5, cut to 63 or 0x3F. With saturation 0
    // the hue has no effect.
    const std::tuple<ColorSpace, std::array<std::uint8_t, 4>, Argb> cases[] = {
        {ColorSpace::Hsb, {77, 0, 50, 0}, 0xFF7F7F7F},    {ColorSpace::Hsb, {30, 100, 50, 0}, 0xFFFF7F00},
        {ColorSpace::Hsb, {210, 100, 75, 0}, 0xFF7FBFFF}, {ColorSpace::Cmyk, {255, 50, 0, 50}, 0xFF003F7F},
        {ColorSpace::Lab, {50, 0, 0, 0}, 0xFF777777},
    };
    Argb color = 0;
    for (const auto& [space, components, expected] : cases) {
        EXPECT_EQ(PsdReader_ConvertColor(space, components, color), Status::Ok);
        EXPECT_EQ(color, expected);
    }
    EXPECT_EQ(PsdReader_ConvertColor(static_cast<ColorSpace>(8), {}, color), Status::UnsupportedColorSpace);
    // A refused colour space overwrites the colour of the previous call.
    EXPECT_EQ(color, kTransparent);
}

TEST(PsdMasks, TheMaskIsTheChannelThatItsRectangleDescribes) {
    PsdLayer layer;
    const std::string firstMask = U32({0, 0, 1, 2});
    // The first byte is the default colour and the second the flags, which fill the three booleans
    // from the lowest bit up.
    layer.mask = firstMask + U8({7, 0b101, 0, 0});
    layer.channels = {{0, U16({0})}, {-2, RawChannel("ab")}};
    const PsdReader_LayerRecord empty = Load(WithLayer(layer))->layers[0];
    EXPECT_THAT(empty.pixels, IsEmpty());
    EXPECT_THAT(empty.mask,
                testing::FieldsAre(Rectangle{0, 0, 1, 2, 2, 1}, -2, 7, true, false, true, ElementsAre('a', 'b')));

    // Flag bit 4 announces parameters, and the bits of 0b1111 say which are there: two bytes and
    // two doubles. They must be stepped over and not be taken for a second rectangle.
    layer.mask = firstMask + U8({7, 0b1'0000, 0b1111, 255}) + F64(1) + U8({255}) + F64(2);
    EXPECT_THAT(Load(WithLayer(layer))->layers[0].mask.pixels, ElementsAre('a', 'b'));

    // The second set of flags, default colour and rectangle takes precedence, and with it channel
    // -3 instead of -2.
    layer.mask = firstMask + U8({7, 0b101, 0b010, 9}) + U32({1, 1, 4, 2});
    layer.channels.push_back({-3, RunLengthChannel("xyz", 1)});
    EXPECT_THAT(Load(WithLayer(layer))->layers[0].mask,
                testing::FieldsAre(Rectangle{1, 1, 4, 2, 1, 3}, -3, 9, false, true, false, ElementsAre('x', 'y', 'z')));
}

std::string PatternChannel(int written, int compression, const std::string& data) {
    // The compression code is a single byte here, not the two bytes of a layer channel.
    return U32({written}) + Sized(U32({8, 0, 0, 1, 2}) + U16({8}) + U8({compression}) + data);
}

std::string PatternRecord(int mode, const std::string& colorTable, const std::string& channels, int version = 1) {
    const std::string image = U32({3}) + Sized(U32({0, 0, 1, 2, 24}) + channels);
    // The size is computed before the padding, so a reader has to round up by itself to find the
    // next record.
    return Padded(Sized(U32({version, mode}) + U16({1, 2}) + Unicode(u"dots") + Pascal("id") + colorTable + image), 4);
}

PsdDocument WithPatterns(const std::string& patterns) {
    PsdDocument document;
    // The block in front must be skipped to reach the patterns.
    document.globalBlocks = PsdBlock("FMsk", "skip") + PsdBlock("Patt", patterns);
    return document;
}

TEST(PsdPatterns, DecodeTheirWrittenChannelsInTheirOwnMode) {
    // Only written channels count, in the order red, green, blue, alpha. The unwritten one must
    // not take the place of green. The run 0xFF repeats the 3 twice, and the differences 4, 1
    // decode to 4 and 5.
    const std::string rgb = PatternChannel(1, 0, U8({1, 2})) + PatternChannel(0, 0, "unwritten") +
                            PatternChannel(1, 1, U16({2}) + U8({0xFF, 3})) + PatternChannel(1, 3, Deflate(U8({4, 1}))) +
                            U32({0, 0, 0}) + PatternChannel(1, 0, U8({6, 7}));
    // The table is interleaved, unlike the document's own: index 1 takes bytes 4, 5 and 6.
    const std::string table = Padded(U8({1, 2, 3, 4, 5, 6}), 768);
    const std::string indices = PatternChannel(1, 0, U8({1, 0}));
    // The two numbers behind the table are optional, and the third pattern must decode like the
    // second.
    const Document document = Load(WithPatterns(PatternRecord(3, "", rgb) + PatternRecord(2, table, indices) +
                                                PatternRecord(2, table + U16({256, -1}), indices)));
    ASSERT_EQ(document->patterns.size(), 3U);
    EXPECT_EQ(document->patterns[0].name, u"dots");
    EXPECT_EQ(document->patterns[0].id, "id");
    EXPECT_THAT(document->patterns[0].pixels, ElementsAre(0x06010304, 0x07020305));
    EXPECT_THAT(document->patterns[1].pixels, ElementsAre(0xFF040506, 0xFF010203));
    EXPECT_EQ(document->patterns[2].pixels, document->patterns[1].pixels);

    // One record with a wrong version refuses the document, even though a valid one follows.
    EXPECT_EQ(StatusOf(WithPatterns(PatternRecord(3, "", rgb, 2) + PatternRecord(3, "", rgb))), -531);
    EXPECT_EQ(StatusOf(WithPatterns(PatternRecord(5, "", rgb))), -19);
    EXPECT_EQ(StatusOf(WithPatterns(PatternRecord(1, "", PatternChannel(1, 4, "ab")))), -20);
    EXPECT_EQ(StatusOf(WithPatterns(PatternRecord(3, "", indices))), -5);
}

} // namespace
} // namespace test
