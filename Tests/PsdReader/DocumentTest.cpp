/*
 * Builds PSD documents as byte strings, loads them through PsdReader and checks either the status
 * code or the fields of the loaded document. The helpers here add JPEG thumbnails, made with
 * libjpeg, to the builders the tests share. The tests roughly follow the order of the format:
 * arguments and header, cut-off input, load tags, buffered reading, image resources, thumbnails
 * and the merged image.
 */
#include "Tests/PsdReader/Loading.h"
#include "Tests/Support/TempFolder.h"

#include <jpeglib.h>

namespace test {
namespace {

using namespace psd;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kThumbnailWidth = 16;
constexpr int kThumbnailHeight = 8;

struct JpegForm {
    J_COLOR_SPACE space = JCS_RGB;
    // The samples of one pixel, repeated over the whole picture. The length sets the number of
    // components, so it must fit the colour space.
    std::string pixel = U8({255, 255, 255});
    bool progressive = false;
    bool invertedInks = false;
};

std::string EncodeJpeg(const JpegForm& form) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    std::array<unsigned char, 4096> buffer{};
    unsigned char* output = buffer.data();
    // Holds the capacity of the buffer at first and, once jpeg_finish_compress has run, the length
    // of the JPEG.
    unsigned long size = buffer.size();
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = kThumbnailWidth;
    info.image_height = kThumbnailHeight;
    info.input_components = static_cast<int>(form.pixel.size());
    info.in_color_space = form.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // jpeg_set_defaults sets this flag by colour space and turns it on for CMYK, so the form's own
    // choice has to come after it.
    info.write_Adobe_marker = form.invertedInks;
    if (form.progressive) {
        jpeg_simple_progression(&info);
    }
    std::string row;
    for (int x = 0; x < kThumbnailWidth; ++x) {
        row += form.pixel;
    }
    jpeg_start_compress(&info, TRUE);
    for (auto* samples = reinterpret_cast<JSAMPROW>(row.data()); info.next_scanline < info.image_height;) {
        jpeg_write_scanlines(&info, &samples, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return {output, output + size};
}

// The stated width and format can be made to disagree with the data; the numbers after the height,
// up to the data length, stay fixed.
std::string ThumbnailResource(const std::string& data, int width = kThumbnailWidth, int format = 1) {
    return PsdResource(1036, U32({format, width, kThumbnailHeight, 48, 384, std::ssize(data)}) + U16({24, 1}) + data);
}

// Each section holds data, so that a load tag shows what it reads and a cut takes away something
// needed.
PsdDocument WithEverySection() {
    PsdDocument document = WithLayer(PsdLayer::Named("layer"));
    document.channelCount = 4;
    document.colorModeData = U8({1, 2, 3});
    document.resources =
        PsdResource(1006, Pascal("mask")) + PsdResource(1024, U16({7})) + ThumbnailResource(EncodeJpeg({}));
    document.merged = RunLengthChannel(U8({1, 2, 3, 4}), 1);
    return document;
}

TEST(PsdLoad, RefusesMissingArgumentsAndFiles) {
    const TempFolder folder;
    PsdReader_Context untouched;
    PsdReader_Context* out = &untouched;
    EXPECT_EQ(PsdReader_Load(nullptr, "x"), Status::NoContext);
    EXPECT_EQ(PsdReader_Free(nullptr), Status::NoContext);
    EXPECT_EQ(PsdReader_Load(&out, nullptr), Status::CannotOpen);
    EXPECT_EQ(PsdReader_Load(&out, (folder.Path() / "missing").c_str()), Status::CannotOpen);
    // Neither a missing name nor a missing file touches the caller's pointer. The empty file below
    // does get opened, and its failure sets the pointer to null.
    EXPECT_EQ(out, &untouched);
    EXPECT_EQ(PsdReader_Load(&out, folder.Write("empty", "").c_str()), Status::ShortData);
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(PsdReader_Load(&out, folder.Path().c_str()), Status::Ok);

    untouched.state = static_cast<LoadState>(6);
    EXPECT_EQ(PsdReader_Run(untouched), Status::BadState);
}

TEST(PsdLoad, RefusesHeadersThatItDoesNotSupport) {
    // Changes a single field of a default document through a pointer to member, so that the status
    // can be traced to that field.
    const auto statusWith = [](auto field, auto value) {
        PsdDocument document;
        document.*field = value;
        return StatusOf(document);
    };
    EXPECT_EQ(StatusOf(PsdDocument().Bytes().substr(0, 10)), -5);
    EXPECT_EQ(statusWith(&PsdDocument::signature, "8BPX"), -200);
    EXPECT_EQ(statusWith(&PsdDocument::version, 2), -201);
    EXPECT_EQ(statusWith(&PsdDocument::depth, 32), -18);
    for (const int mode : {5, 6, 10}) {
        EXPECT_EQ(statusWith(&PsdDocument::mode, mode), -19);
    }
}

TEST(PsdLoad, RefusesADocumentCutOffAnywhere) {
    const std::string bytes = WithEverySection().Bytes();
    // If the whole file failed to load, the shorter ones would prove nothing.
    ASSERT_EQ(StatusOf(bytes), 0);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_LT(StatusOf(bytes.substr(0, length)), 0) << length;
    }
}

TEST(PsdLoad, TheTagDecidesWhatIsRead) {
    const std::pair<LoadTag, std::string_view> cases[] = {
        {LoadTag::Everything, "colors alpha target thumbnail layers merged "},
        {LoadTag::Header, ""},
        {LoadTag::Layers, "colors alpha target layers "},
        {LoadTag::Merged, "colors alpha merged "},
        {LoadTag::Thumbnail, "colors thumbnail "},
        {LoadTag::CameraData, "colors "},
    };
    for (const auto& [tag, expected] : cases) {
        const Document document = Load(WithEverySection(), tag);
        std::string read = document->colorTable.empty() ? "" : "colors ";
        read += document->resources.alphaChannels.empty() ? "" : "alpha ";
        read += document->resources.targetLayer == 0 ? "" : "target ";
        read += document->resources.thumbnail ? "thumbnail " : "";
        read += document->layers.empty() ? "" : "layers ";
        read += document->mergedPixels.empty() ? "" : "merged ";
        EXPECT_EQ(read, expected);
        EXPECT_EQ(document->channelCount, 4);
    }
}

TEST(PsdInput, ReadsAndSkipsAcrossItsBufferAndStopsAtTheEnd) {
    std::string bytes;
    for (int index = 0; index < 30000; ++index) {
        // 251 is a prime, so the pattern doesn't repeat in step with a power-of-two buffer, and
        // bytes from the wrong place show up.
        bytes += static_cast<char>(index % 251);
    }
    const TempFolder folder;
    PsdReader_Context context;
    ASSERT_TRUE(context.cursor.Open(folder.Write("input", bytes).c_str()));
    std::size_t position = 0;
    for (const std::size_t count : {10, 5000, 9000, 1}) {
        std::string read(count, '\0');
        EXPECT_EQ(PsdReader_Read(context, read.data(), count), count);
        EXPECT_EQ(read, bytes.substr(position, count));
        position += count + static_cast<std::size_t>(PsdReader_Skip(context, static_cast<std::int64_t>(count)));
    }
    // The loop has used 2 * 14011 = 28022 of the 30000 bytes. The two calls here must take none of
    // the other 1978, because the skip of 1975 has to leave exactly 3.
    EXPECT_EQ(PsdReader_Skip(context, -4), 0);
    EXPECT_EQ(PsdReader_Read(context, nullptr, 4), 0U);
    EXPECT_EQ(PsdReader_Skip(context, 1975), 1975);
    EXPECT_EQ(context.cursor.Remaining(), 3U);
    EXPECT_EQ(PsdReader_ReadU32(context), 0U);
    EXPECT_EQ(PsdReader_Skip(context, 9000), 0);
}

TEST(PsdResources, KeepsEveryKnownBlockAndSkipsTheRest) {
    PsdDocument source = WithResources(
        PsdResource(4000, "odd", "n") +
        PsdResource(1005, U32({0x488000}) + U16({1, 2}) + U32({0x600000}) + U16({3, 4}), "ab") +
        PsdResource(1007, ColorRecord(1, 2, 3) + U16({50}) + U8({1, 0}) + "second entry") +
        PsdResource(1008, Pascal("caption")) + PsdResource(1026, U16({4, 5})) + PsdResource(1034, U16({1})) +
        PsdResource(1037, U32({-45})) + PsdResource(1049, "") + PsdResource(1042, U16({9})) +
        PsdResource(1057, U32({1}) + U8({1}) + Unicode(u"writer") + Unicode(u"reader") + U32({2})));
    source.colorModeData = U8({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Document document = Load(source);
    const Resources& resources = document->resources;
    // The table is stored by component: 1 2 3 are the reds, 4 5 6 the greens and 7 8 9 the blues.
    // Ten bytes give three whole colours, and the tenth is dropped.
    EXPECT_THAT(document->colorTable, ElementsAre(0xFF010407, 0xFF020508, 0xFF030609));
    // Resolutions are 16.16 fixed point: 0x488000 is 72 + 0x8000 / 0x10000 = 72.5.
    EXPECT_THAT(resources.resolution.value(), FieldsAre(FieldsAre(72.5f, 1, 2), FieldsAre(96.0f, 3, 4)));
    EXPECT_THAT(resources.displayInfo.value(), FieldsAre(0xFF010203, 50, 1));
    EXPECT_EQ(resources.caption, "caption");
    EXPECT_THAT(resources.layerGroupIds.value(), ElementsAre(4, 5));
    EXPECT_EQ(resources.copyrightFlag, 1);
    EXPECT_EQ(resources.globalAngle, -45);
    // The altitude block is empty, so the value stays at its default.
    EXPECT_EQ(resources.globalAltitude, 30);
    EXPECT_EQ(resources.effectsVisible, 9);
    EXPECT_THAT(resources.versionInfo.value(), FieldsAre(1U, true, u"writer", u"reader", 2U));

    EXPECT_EQ(StatusOf(WithResources(PsdResource(1024, U16({1})) + "MeSa")), -400);
}

TEST(PsdResources, TheFirstAlphaBlockSizesTheTableWithinTheChannelCount) {
    PsdDocument source = WithResources(PsdResource(1006, Pascal("ab") + Pascal("c")) +
                                       PsdResource(1045, Unicode(u"\u03B1")) + PsdResource(1053, U32({7, 8, 9})));
    source.channelCount = 5;
    source.merged = RawChannel(U8({1, 2, 3, 4, 5}));
    const Document document = Load(source);
    // Two names in the first block make two alpha channels, which leaves 5 - 2 = 3 for colour. The
    // Unicode block names only the first of them, and the third identifier, 9, finds no entry and
    // is dropped.
    EXPECT_EQ(document->colorChannelCount, 3);
    EXPECT_THAT(document->mergedPixels, ElementsAre(0xFF010203));
    EXPECT_THAT(document->resources.alphaChannels,
                ElementsAre(FieldsAre("ab", u"\u03B1", 7U, ElementsAre(4)), FieldsAre("c", u"", 8U, ElementsAre(5))));

    EXPECT_THAT(Load(WithResources(PsdResource(1053, U32({1, 2, 3, 4, 5}))))->resources.alphaChannels, SizeIs(3));
}

TEST(PsdThumbnail, DecodesGrayColourAndInkJpegs) {
    // Without the Adobe marker, CMYK samples are ink: 51 of yellow leaves 255 - 51 = 204, or 0xCC,
    // of blue. With it they are light: 255 and 51 times 85 / 255 give red 0x55 and blue 0x11.
    const std::pair<JpegForm, Argb> cases[] = {
        {{JCS_GRAYSCALE, U8({0x40})}, 0xFF404040},
        {{JCS_RGB, U8({0xFE, 0, 0}), true}, 0xFFFE0000},
        {{JCS_CMYK, U8({255, 0, 51, 0})}, 0xFF00FFCC},
        {{JCS_CMYK, U8({255, 0, 51, 85}), false, true}, 0xFF550011},
    };
    for (const auto& [form, color] : cases) {
        const Thumbnail thumbnail =
            Load(WithResources(ThumbnailResource(EncodeJpeg(form))))->resources.thumbnail.value();
        EXPECT_THAT(thumbnail.pixels, SizeIs(kThumbnailWidth * kThumbnailHeight));
        EXPECT_THAT(thumbnail.pixels, Each(color));
    }
    // Format 0 is not decoded: the thumbnail is there, but has no pixels.
    EXPECT_THAT(Load(WithResources(ThumbnailResource("raw", 1, 0)))->resources.thumbnail.value().pixels, IsEmpty());
}

TEST(PsdThumbnail, RefusesAJpegThatIsBrokenCutOffOrOfAnotherSize) {
    const std::string jpeg = EncodeJpeg({});
    // The JPEG is 16 wide, so a stated width is refused when it is too small as well as when it is
    // too large.
    for (const std::string& resource :
         {ThumbnailResource("not a picture"), ThumbnailResource(jpeg.substr(0, jpeg.size() - 4)),
          ThumbnailResource(jpeg, 15), ThumbnailResource(jpeg, 17)}) {
        EXPECT_EQ(StatusOf(WithResources(resource)), -401);
    }
}

TEST(PsdMergedImage, BecomesTheOnlyLayerOfAFlatDocument) {
    PsdDocument source;
    source.channelCount = 4;
    source.width = 2;
    // Compression 3 stores a row as differences: 1, 1 stands for 1, 2 and 3, 1 for 3, 4. The four
    // rows are red, green, blue and alpha, so the first pixel is 0x07010305.
    source.merged = U16({3}) + Deflate(U8({1, 1, 3, 1, 5, 1, 7, 1}));
    const auto pixels = ElementsAre(0x07010305, 0x08020406);

    const Document document = Load(source);
    EXPECT_THAT(document->mergedPixels, pixels);
    ASSERT_THAT(document->layers, SizeIs(1));
    const PsdReader_LayerRecord& layer = document->layers[0];
    EXPECT_THAT(layer.pixels, pixels);
    EXPECT_EQ(layer.rectangle, (Rectangle{0, 0, 1, 2, 2, 1}));
    EXPECT_EQ(layer.channels.at(3).id, -1);
    EXPECT_EQ(layer.channelRanges, std::vector<BlendingRange>(4, {0, 0xFFFF, 0, 0xFFFF}));

    // Under this tag the merged image serves only to fill the one layer and is not kept as merged
    // pixels.
    const Document layersOnly = Load(source, LoadTag::Layers);
    EXPECT_THAT(layersOnly->layers.at(0).pixels, pixels);
    EXPECT_THAT(layersOnly->mergedPixels, IsEmpty());
    EXPECT_THAT(Load(source, LoadTag::Merged)->layers, IsEmpty());
}

TEST(PsdMergedImage, RefusesSizesThatItsDataCannotFill) {
    for (const int compression : {0, 1, 2, 3}) {
        // With 4 channels, a side of 0x80000000 needs 2^31 * 2^31 * 4 = 2^64 bytes, which is 0 in
        // 64 bits. A size that wrapped like this would seem to fit the few bytes given.
        for (const std::int64_t side : {30'000LL, 0x8000'0000LL, 0xFFFF'FFFFLL}) {
            PsdDocument source;
            source.channelCount = 4;
            source.width = source.height = side;
            source.merged = U16({compression}) + Deflate("little");
            EXPECT_EQ(StatusOf(source), -5) << compression << ' ' << side;
        }
    }
    PsdDocument source;
    source.channelCount = 2;
    EXPECT_EQ(StatusOf(source), -5);
    source.merged = U16({4});
    EXPECT_EQ(StatusOf(source), -20);
}

} // namespace
} // namespace test
