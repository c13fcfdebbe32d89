#include "Core/File/PsdFile.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Tests/Support/PsdBuilder.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using test::PsdLayer;
using testing::FieldsAre;

class PsdFileTest : public testing::Test {
protected:
    void Write(const char* name, std::vector<PsdLayer> layers) const {
        test::PsdDocument document;
        document.layers = std::move(layers);
        mFolder.Write(name, document.Bytes());
    }

    std::unique_ptr<file::ImageContainer> Open(const char* name) const {
        return file::FileManager::Instance().OpenPsd((mFolder.Path() / name).u16string());
    }

    test::TempFolder mFolder;
};

PsdLayer Placed(std::string name) {
    PsdLayer layer = PsdLayer::Named(std::move(name));
    layer.left = 10;
    layer.top = 20;
    layer.right = 15;
    layer.bottom = 27;
    layer.opacity = 99;
    for (PsdLayer::Channel& channel : layer.channels) {
        channel.data = test::RawChannel(std::string(35, 'x'));
    }
    return layer;
}

TEST_F(PsdFileTest, NamesLayersAfterTheirGroupsAndLeavesOutTheBottomOne) {
    Write("menu.psd", {PsdLayer::Named("bg"), PsdLayer::Named("title"), PsdLayer::Named("title"), PsdLayer::GroupEnd(),
                       PsdLayer::Named("caf\xE9"), PsdLayer::GroupEnd(), PsdLayer::Named("normal"),
                       PsdLayer::Group("play"), PsdLayer::Group("buttons"), PsdLayer::GroupEnd()});
    const auto layout = Open("menu");
    ASSERT_EQ(layout->GetImageCount(), 3U);
    EXPECT_EQ(layout->GetImage(0).name, u"buttons/play/normal");
    EXPECT_EQ(layout->GetImage(1).name, u"buttons/caf\u00E9");
    EXPECT_EQ(layout->GetImageInfo(u"title"), &layout->GetImage(2));
    EXPECT_EQ(layout->GetImage(2).index, 2U);
    EXPECT_EQ(layout->GetImageInfo(u"bg"), nullptr);
    EXPECT_EQ(layout->GetImageInfo(u"buttons"), nullptr);
}

TEST_F(PsdFileTest, BoxesAndCentresHaveAPlaceButNoPicture) {
    Write("menu.psd", {PsdLayer::Named("bg"), Placed("button|center"), Placed("frame|center|box"), Placed("picture")});
    const auto layout = Open("menu");
    const auto describe = [&](std::size_t index) {
        const base::ImageInfo& info = layout->GetImage(index);
        return std::tuple(info.name, info.rect, info.opacity, info.hasImage, info.rawPixels);
    };
    ASSERT_EQ(layout->GetImageCount(), 3U);
    EXPECT_THAT(describe(0), FieldsAre(u"picture", FieldsAre(10, 20, 5, 7), 99U, true, true));
    EXPECT_THAT(describe(1), FieldsAre(u"frame|center|box", FieldsAre(10, 20, 5, 7), 99U, false, true));
    EXPECT_THAT(describe(2), FieldsAre(u"button|center", FieldsAre(12, 23, 0, 0), 99U, false, true));
}

TEST_F(PsdFileTest, ALookupLeadsToTheLayersPixels) {
    Write("menu.psd", {PsdLayer::Named("bg"), PsdLayer::Named("dot.png")});
    const auto layout = Open("menu");
    const std::u16string_view extensions[] = {u"", u".png", u"", u".tga"};
    std::size_t index = 9;
    const auto info = layout->GetFileInfo(u"dot.png", extensions, &index);
    ASSERT_NE(info, nullptr);
    EXPECT_THAT(std::tie(info->fileName, info->inPack, index), FieldsAre(u"dot", true, 2U));

    std::uint32_t pixels[2] = {};
    EXPECT_EQ(info->OpenStream()->Read(pixels, sizeof pixels), 4U);
    EXPECT_EQ(pixels[0], 0xFF112233);
    EXPECT_EQ(layout->GetFileInfo(u"dot", extensions), nullptr);
    EXPECT_EQ(layout->OpenStream(u"dot"), nullptr);
}

TEST_F(PsdFileTest, AFolderWinsOverADocumentAndThatOverAFileWithoutExtension) {
    for (const char* name : {"bare", "both", "both.psd", "folder.psd"}) {
        Write(name, {PsdLayer::Named("bg"), PsdLayer::Named(name)});
    }
    mFolder.Write("folder/layers.xml", "<Layers><Layer name='listed'/></Layers>");
    EXPECT_NE(Open("bare")->GetImageInfo(u"bare"), nullptr);
    EXPECT_NE(Open("both")->GetImageInfo(u"both.psd"), nullptr);
    EXPECT_NE(Open("folder")->GetImageInfo(u"listed"), nullptr);
    EXPECT_EQ(Open("missing"), nullptr);
}

TEST_F(PsdFileTest, ARefusedDocumentIsLoggedAndEmpty) {
    base::MainLog::Instance().AddTextOutput(std::make_unique<base::LogUtf8File>((mFolder.Path() / "log").u16string()));
    test::PsdDocument document;
    document.version = 2;
    mFolder.Write("large.psd", document.Bytes());
    const auto layout = Open("large");
    EXPECT_EQ(layout->GetImageCount(), 0U);
    EXPECT_EQ(layout->OpenStream(u"anything"), nullptr);
    EXPECT_THAT(mFolder.Read("log"), testing::HasSubstr("large.psd': status -201"));
}

} // namespace
