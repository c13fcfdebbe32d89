#include "Core/File/FileManager.h"
#include "Core/Base/MemoryStream.h"
#include "Core/File/Archiver.h"
#include "Core/File/FileUtils.h"
#include "Core/File/ImageContainer.h"
#include "Tests/Support/BinaryWriter.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using file::Depth;
using file::Naming;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::string PackByHand() {
    test::BinaryWriter pack;
    pack.Text("lfpack").U32(2);
    pack.Text(u"a.txt").U32(3).U32(76).U8(0).U32(0);
    pack.Text(u"gui/b.png").U32(10).U32(79).U8(0).U32(0);
    return pack.Raw("abc0123456789").Bytes();
}

struct FileManagerTest : testing::Test {
    FileManagerTest() { files.GetPackTable()[u"data/"] = u"data.dat"; }

    file::NameList Files(std::u16string_view directory, Depth depth, Naming naming) {
        file::NameList names;
        EXPECT_TRUE(Succeeded(files.ListFiles(directory, depth, names, naming)));
        return names;
    }

    /// The same questions have the same answers from the folder and from the pack.
    void ExpectSampleContent() {
        EXPECT_EQ(file::ReadTextFile(u"data/a.txt"), "abc");
        EXPECT_FALSE(files.FileExists(u"data/A.TXT"));
        EXPECT_FALSE(files.FileExists(u"data/gui"));
        EXPECT_TRUE(files.DirExists(u"data/gui"));
        EXPECT_FALSE(files.DirExists(u"data/gu"));
        EXPECT_FALSE(files.DirExists(u"data/gui/"));

        std::size_t extension = 0;
        const auto info = files.GetFileInfo(u"data/gui/b", file::kImageExtensions, &extension);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(file::kImageExtensions[extension], u".png");
        EXPECT_EQ(info->fileName, u"b");
        EXPECT_EQ(info->container->GetRootPath() + info->fullPath, u"data/gui/b.png");
        EXPECT_EQ(base::ReadAll(*info->OpenStream()), "0123456789");

        EXPECT_THAT(Files(u"data", Depth::TopOnly, Naming::Full), UnorderedElementsAre(u"data/a.txt"));
        EXPECT_THAT(Files(u"data/", Depth::Recursive, Naming::Relative), UnorderedElementsAre(u"a.txt", u"gui/b.png"));
        EXPECT_THAT(Files(u"data/none", Depth::Recursive, Naming::Full), testing::IsEmpty());
        file::NameList folders;
        EXPECT_TRUE(Succeeded(files.ListDirs(u"data", folders, Naming::Full)));
        EXPECT_THAT(folders, UnorderedElementsAre(u"data/gui"));
    }

    test::ContentFolder folder;
    test::LogCapture log;
    file::FileManager& files = file::FileManager::Instance();
};

TEST_F(FileManagerTest, WithoutThePackFileTheFolderServes) {
    folder.Write("data/a.txt", "abc");
    folder.Write("data/gui/b.png", "0123456789");
    ExpectSampleContent();
}

TEST_F(FileManagerTest, ThePackAloneServesItsPrefixWhileItsFileExists) {
    folder.Write("data.dat", PackByHand());
    folder.Write("data/a.txt", "folder");
    folder.Write("data/only.txt", "folder");
    ExpectSampleContent();
    EXPECT_FALSE(files.FileExists(u"data/only.txt"));
    EXPECT_EQ(file::ReadTextFile(u"data\\a.txt"), "folder");

    ASSERT_TRUE(Succeeded(file::FileManager::DeleteFile(u"data.dat")));
    EXPECT_EQ(file::ReadTextFile(u"data/a.txt"), "folder");
}

TEST_F(FileManagerTest, AnIndexIsWrittenAsItIsRead) {
    base::MemoryStream in(PackByHand());
    base::MemoryStream out;
    file::PackIndex index;
    ASSERT_TRUE(Succeeded(file::Archiver::ReadIndex(in, index)));
    ASSERT_TRUE(Succeeded(file::Archiver::WriteIndex(out, index)));
    out.Seek(0, base::SeekOrigin::Start);
    EXPECT_EQ(base::ReadAll(out), PackByHand().substr(0, 76));
    EXPECT_EQ(file::Archiver::GetIndexSize(index), 76U);
}

TEST_F(FileManagerTest, ADamagedPackKeepsWhatStandsBeforeTheDamage) {
    const std::string pack = PackByHand();
    const struct {
        std::string bytes;
        std::size_t entries;
    } cases[] = {
        {std::string(pack).replace(4, 1, "L"), 0},
        {std::string(pack).replace(0, 4, "\xFF\xFF\xFF\xFF"), 0},
        {std::string(pack).replace(41, 4, "\xFF\xFF\xFF\x7F"), 1},
        {pack.substr(0, 70), 1},
    };
    for (const auto& [bytes, entries] : cases) {
        folder.Write("data.dat", bytes);
        log.Clear();
        file::NameList names;
        EXPECT_TRUE(Succeeded(
            file::Archiver(u"data/", u"data.dat", files).ListFiles(u"", Depth::Recursive, names, Naming::Full)));
        EXPECT_EQ(names.size(), entries);
        EXPECT_THAT(log.Text(), HasSubstr("data.dat"));
    }
    folder.Write("data.dat", pack.substr(0, pack.size() - 1));
    EXPECT_EQ(file::ReadFile(u"data/a.txt"), "abc");
    EXPECT_EQ(file::ReadFile(u"data/gui/b.png"), std::nullopt);
}

TEST_F(FileManagerTest, TextLosesItsSignatureAndEndsAtAZeroByte) {
    bool hadSignature = false;
    folder.Write("żółw.txt", std::string_view("\xEF\xBB\xBFone\0two", 10));
    EXPECT_EQ(file::ReadTextFile(u"żółw.txt", &hadSignature), "one");
    EXPECT_TRUE(hadSignature);
    EXPECT_EQ(file::ReadTextFile(u"absent.txt", &hadSignature), "");
    EXPECT_FALSE(hadSignature);
}

TEST_F(FileManagerTest, ALayerFolderListsItsLayersUpToTheFirstNamelessOne) {
    folder.Write("data/gui/menu/bg.png", "pixels");
    folder.Write("data/gui/menu/layers.xml", R"(<Layers>
        <Layer name="bg" x="-171" y="2" width="30" height="40"/>
        <Layer name="play/in" opacity="128" ind="7" atlas="atlas.png" tu1="0.25" tv1="0.5" tu2="0.75" tv2="1.0"/>
        <Layer name="play/ac"/> <Layer name="bg" x="5"/> <Layer/> <Layer name="late"/>
    </Layers>)");
    const auto layout = files.OpenPsd(u"data/gui/menu");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetImageCount(), 4U);
    EXPECT_EQ(layout->GetImage(3).rect, (math::IntRect{-171, 2, 30, 40}));
    EXPECT_EQ(base::ReadAll(*layout->OpenFile(u"bg", file::kImageExtensions)), "pixels");
    EXPECT_EQ(layout->GetFileInfo(u"play/ac", file::kImageExtensions), nullptr);

    const auto member = layout->GetImageFileInfo(u"play/in", file::kImageExtensions, nullptr);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->atlasPath, u"data/gui/menu/atlas.png");
    EXPECT_THAT(member->atlasRect, testing::FieldsAre(0.25f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(member->opacity, 128U);

    file::NameList names;
    EXPECT_TRUE(Succeeded(layout->ListFiles(u"PLAY", Depth::TopOnly, names, Naming::Relative)));
    EXPECT_TRUE(Succeeded(layout->ListDirs(u"", names, Naming::Full)));
    EXPECT_THAT(names, testing::ElementsAre(u"in", u"ac", u"play"));
    EXPECT_FALSE(layout->HasFolder(u"play"));
}

TEST_F(FileManagerTest, ALayerFolderWithoutAUsableListIsEmptyAndNamedInTheLog) {
    EXPECT_EQ(files.OpenPsd(u"data/gui/menu"), nullptr);
    for (const char* list : {"<Layers><Layer name='a'/>", "<Other/>"}) {
        folder.Write("data/gui/menu/layers.xml", list);
        log.Clear();
        EXPECT_EQ(files.OpenPsd(u"data/gui/menu")->GetImageCount(), 0U);
        EXPECT_THAT(log.Text(), HasSubstr("data/gui/menu/layers.xml"));
    }
}

} // namespace
