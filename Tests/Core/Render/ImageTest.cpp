/*
 * Loads images by file name or as layers of a layout, and checks which texture they share, which
 * part of it they show and hit, and what a failure leaves behind. The fixture writes a small
 * atlas, a picture and a layout into a content folder; its Load helpers go through the renderer,
 * which gets textures from the resource manager. The last test puts a refusing manager in place of
 * the usual one.
 */
#include "Core/Base/Singletone.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Core/Render/DrawnVertices.h"
#include "Tests/Core/Render/SampleFiles.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"

namespace render {
namespace {

class ImageTest : public testing::Test {
protected:
    ImageTest() {
        // Solid but for the texel (5, 3).
        std::vector<std::uint32_t> atlas(8 * 4, 0xFFFFFFFF);
        atlas[3 * 8 + 5] = 0;
        mContent.Write("menu/atlas.dds", MakeDds(8, 4, "", BytesOf(atlas)));
        mContent.Write("menu/own.dds", MakePlainDds(3, 2));
        // The tv values count from the bottom edge: tv 0 to 0.5 of "part" is drawn as v 0.5 to 1.
        // With tu 0.5 to 0.75 it covers the texels 4 and 5 of the rows 2 and 3.
        mContent.Write("menu/layers.xml", R"(<Layers>
            <Layer name="own" x="11" y="12" width="3" height="2"/>
            <Layer name="part" width="2" height="2" atlas="atlas" tu1="0.5" tv1="0" tu2="0.75" tv2="0.5"/>
            <Layer name="enlarged" width="8" height="8" atlas="atlas" tu1="0.5" tv1="0" tu2="1" tv2="1"/>
            <Layer name="orphan" width="2" height="2" atlas="lost" tu1="0" tv1="0" tu2="1" tv2="1"/>
            <Layer name="/loop" width="2" height="2" atlas="loop" tu1="0" tv1="0" tu2="1" tv2="1"/>
            </Layers>)");
    }

    std::unique_ptr<Image> LoadFile(std::u16string_view name) const { return Load(name, nullptr); }

    /// The layout is closed again before the image is used.
    std::unique_ptr<Image> LoadLayer(std::u16string_view name, base::ImageInfo* info = nullptr) const {
        return Load(name, file::FileManager::Instance().OpenPsd(u"menu").get(), info);
    }

    std::unique_ptr<Image> Load(std::u16string_view name, file::ImageContainer* layout,
                                base::ImageInfo* info = nullptr) const {
        std::unique_ptr<Image> image;
        const LFResultEnum result = mRenderer.GetRender().LoadImage(name, layout, image, info);
        // Holds for each load in these tests: success comes with an image, failure with none.
        EXPECT_EQ(Succeeded(result), image != nullptr);
        return image;
    }

    test::ContentFolder mContent;
    test::TestRenderer mRenderer;
};

TEST_F(ImageTest, FindsAFileByItsNameOrByTheFirstExtensionThatExists) {
    std::filesystem::copy_file(TESSARINE_TEST_PICTURES "rgba.png", "grün.png");
    std::filesystem::copy_file(TESSARINE_TEST_PICTURES "opaque.bmp", "old.bmp");
    EXPECT_EQ(LoadFile(u"grün")->GetWidth(), 2U);
    // Now both files fit the bare name and the .dds wins over the .png. The image from the line
    // before is already gone, so the name is looked up afresh.
    mContent.Write("grün.dds", MakePlainDds(5, 1));
    EXPECT_EQ(LoadFile(u"grün")->GetWidth(), 5U);
    EXPECT_EQ(LoadFile(u"grün.png")->GetWidth(), 2U);
    EXPECT_NE(LoadFile(u"old.bmp"), nullptr);
    // A .bmp loads under its full name, but its extension is not among those tried for a bare
    // name.
    EXPECT_EQ(LoadFile(u"old"), nullptr);
}

TEST_F(ImageTest, APictureIsLoadedOnceAndLivesAsLongAsAnImageOrAtlasMemberNeedsIt) {
    const test::RecordingDevice& device = mRenderer.GetDevice();
    const std::size_t before = device.TextureCount();
    // The copy outlives the image it was taken from and is then the sole owner of the texture
    // between the loads below. Were the texture not kept alive by it, they would create more than
    // one.
    Image copy = *LoadLayer(u"part");
    EXPECT_EQ(LoadLayer(u"enlarged")->GetTexture(), copy.GetTexture());
    EXPECT_EQ(LoadFile(u"menu/atlas")->GetTexture(), copy.GetTexture());
    EXPECT_EQ(device.TextureCount(), before + 1);

    copy.Release();
    EXPECT_FALSE(copy.TestPixel(0, 0));
    EXPECT_NE(LoadLayer(u"part"), nullptr);
    // The count goes up again because Release gave up the last use of the atlas, and it had to be
    // read anew.
    EXPECT_EQ(device.TextureCount(), before + 2);
}

TEST_F(ImageTest, ALayerComesWithItsPlaceInTheLayout) {
    base::ImageInfo info;
    const auto image = LoadLayer(u"own", &info);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(info.rect, (math::IntRect{11, 12, 3, 2}));
    EXPECT_THAT(DrawnVertices(mRenderer, [&](Graphics& g) { g.DrawImage(*image); }), Corners(Samples, 0, 0, 1, 1));
}

// Pixel (1, 1) of "part" is texel (5, 3), the hole in the atlas, and (0, 1) is the solid texel (4,
// 3). The pixels (2, 0) and (-1, 0) would fall on solid texels of the atlas as well, but lie
// outside the member and must miss.
TEST_F(ImageTest, AnAtlasMemberIsDrawnFromAndHitInItsOwnRegionOnly) {
    const auto part = LoadLayer(u"part");
    const auto vertices = DrawnVertices(mRenderer, [&](Graphics& g) { g.DrawImage(*part); });
    EXPECT_THAT(vertices, Corners(At, 0, 0, 2, 2));
    EXPECT_THAT(vertices, Corners(Samples, 0.5f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(part->TestPixel(0, 1));
    EXPECT_FALSE(part->TestPixel(1, 1));
    EXPECT_FALSE(part->TestPixel(2, 0));
    EXPECT_FALSE(part->TestPixel(-1, 0));

    // Here 4 by 4 texels are stretched to 8 by 8 pixels, so positions are halved: (6, 6) hits
    // texel (4 + 3, 3) and (2, 6) hits the hole at (4 + 1, 3).
    const auto enlarged = LoadLayer(u"enlarged");
    EXPECT_TRUE(enlarged->TestPixel(6, 6));
    EXPECT_FALSE(enlarged->TestPixel(2, 6));
}

TEST_F(ImageTest, AFailedLoadNamesTheFileAndCanBeTriedAgain) {
    test::LogCapture log;
    // These fail for different reasons: the first is not in the layout, the atlas of the second
    // has no file, and the atlas of the third has the layer's own name but for the slash.
    for (const std::u16string_view layer : {u"absent", u"orphan", u"/loop"}) {
        EXPECT_EQ(LoadLayer(layer), nullptr) << base::WideToString(layer);
    }
    // At 150 bytes the header of 128 is whole and the pixels are cut short.
    mContent.Write("cut.dds", MakePlainDds(4, 4).substr(0, 150));
    EXPECT_EQ(LoadFile(u"cut"), nullptr);
    for (const char* name : {"'menu/absent'", "'menu/lost'", "loop'", "'cut'"}) {
        EXPECT_THAT(log.Text(), testing::HasSubstr(name));
    }

    // The same name now has a whole file; a failure that was remembered would still refuse it.
    mContent.Write("cut.dds", MakePlainDds(4, 4));
    EXPECT_NE(LoadFile(u"cut"), nullptr);
}

/// Hands out nothing for one name, as the manager does for a name that its kind refuses.
class RefusingResourceManager final : public resource::ResourceManager {
public:
    explicit RefusingResourceManager(std::u16string_view refused) : mRefused(refused) {}

private:
    // Overrides the lookup for all kinds of resource, so the one refused name fails both as a
    // texture and as an atlas.
    resource::Resource* Get(std::type_index kind, std::u16string_view name,
                            std::unique_ptr<resource::Resource> (*create)()) override {
        return name == mRefused ? nullptr : ResourceManager::Get(kind, name, create);
    }

    std::u16string mRefused;
};

TEST(RenderImage, IsNotMadeWhenTheResourceManagerHandsOutNoTextureOrNoAtlas) {
    base::SingletoneBase::DestroyRegistry(); // So that the stand-in is the only manager.
    const test::ContentFolder content;
    content.Write("menu/own.dds", MakePlainDds(3, 2));
    content.Write("menu/layers.xml", R"(<Layers>
        <Layer name="part" width="2" height="2" atlas="own" tu1="0" tv1="0" tu2="1" tv2="1"/>
        </Layers>)");
    const test::TestRenderer renderer;
    const test::LogCapture log;
    const auto layout = file::FileManager::Instance().OpenPsd(u"menu");
    std::unique_ptr<Image> image;
    {
        // Constructed after the registry was cleared, it serves as the resource manager until the
        // block ends. The same two loads succeed afterwards, which shows that the refusal alone
        // made them fail.
        const RefusingResourceManager refusing(u"menu/own");
        EXPECT_EQ(renderer.GetRender().LoadImage(u"menu/own", nullptr, image), LFResultEnum::Failure);
        EXPECT_EQ(image, nullptr);
        // The refused name is that of the atlas, yet the log has to name the layer that was asked
        // for.
        EXPECT_EQ(renderer.GetRender().LoadImage(u"part", layout.get(), image), LFResultEnum::Failure);
        EXPECT_EQ(image, nullptr);
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("'menu/own': the resource manager hands out no texture"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("'menu/part': the resource manager hands out no atlas"));
    EXPECT_EQ(renderer.GetRender().LoadImage(u"menu/own", nullptr, image), LFResultEnum::Ok);
    EXPECT_EQ(renderer.GetRender().LoadImage(u"part", layout.get(), image), LFResultEnum::Ok);
}

} // namespace
} // namespace render
