/*
 * Opens the baked content with the engine's loaders, first as loose files and then from a pack,
 * and checks some properties of the fonts and scenes in it. The fixture links the baked folders
 * under relative names and lists their files; a table then pairs name endings with functions that
 * open one file and report a result. The same list serves both the folder and the pack, so each
 * file is asked for by the same path either way. The later tests load chosen fonts and scenes and
 * measure them.
 */
#include "Core/Animation/SceneLWLayer.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/XmlFile.h"
#include "Core/Render/Fonts/BMFont.h"
#include "Core/Render/Particles/ParticleSystem.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/ResourceSound.h"
#include "Framework/PackScreen.h"
#include "Tests/Support/AudioTap.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/TestRenderer.h"

#include <algorithm>
#include <tinyxml2.h>

namespace {

namespace fs = std::filesystem;

LFResultEnum OpenPicture(render::Render& render, const fs::path& path) {
    std::unique_ptr<render::Image> image;
    return render.LoadImage(path.u16string(), nullptr, image);
}

LFResultEnum OpenLayout(render::Render& render, const fs::path& path) {
    // A layout is opened by its folder, so the path of layers.xml serves only to find it. A layout
    // without images counts as a failure, since the loop below would otherwise pass it untested.
    const auto layout = file::FileManager::Instance().OpenPsd(path.parent_path().u16string());
    if (!layout || layout->GetImageCount() == 0) {
        return LFResultEnum::Failure;
    }
    std::vector<std::unique_ptr<render::Image>> images;
    for (std::size_t i = 0; i < layout->GetImageCount(); ++i) {
        if (layout->GetImage(i).inAtlas) {
            LF_TRY(render.LoadImage(layout->GetImage(i).name, layout.get(), images.emplace_back()));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum OpenFont(render::Render& render, const fs::path& path) {
    resource::ResourceHandle<render::BMFont> font;
    return render::BMFont::Acquire(render, (path.parent_path() / path.stem()).u16string(), 0, font);
}

LFResultEnum OpenScene(render::Render& render, const fs::path& path) {
    animation::SceneHandle scene;
    return animation::LoadScene(path.u16string(), &render, scene);
}

LFResultEnum OpenEffects(render::Render& render, const fs::path& path) {
    render::ParticleSystem& particles = render::ParticleSystem::Instance();
    particles.SetFolder(path.parent_path().string() + "/");
    LF_TRY(particles.LoadFile(path.filename().string(), render));
    // The particle system is shared, so the atlas is looked up before the release, which keeps
    // this file's atlases from staying behind for the next.
    const bool hasAtlas = particles.GetAtlas(0) != nullptr;
    particles.ReleaseAtlases();
    return hasAtlas ? LFResultEnum::Ok : LFResultEnum::Failure;
}

LFResultEnum OpenSound(render::Render&, const fs::path& path) {
    auto sound = resource::ResourceManager::Instance().Get<resource::ResourceSound>(path.u16string());
    LF_TRY(sound->EnsureLoaded());
    return sound->GetSample() ? LFResultEnum::Ok : LFResultEnum::Failure;
}

LFResultEnum OpenXml(render::Render&, const fs::path& path) {
    tinyxml2::XMLDocument document;
    return file::LoadXml(path.u16string(), document);
}

struct Loader {
    std::string_view ending;
    LFResultEnum (*open)(render::Render&, const fs::path&);
};

// A file goes to every loader whose ending it has: a layers.xml is opened as a layout and once
// more as plain XML.
constexpr Loader kLoaders[] = {
    {"/layers.xml", OpenLayout}, {".png", OpenPicture}, {".fnt", OpenFont}, {".scn", OpenScene},
    {".ptc", OpenEffects},       {".ogg", OpenSound},   {".xml", OpenXml},
};

class BakedFilesTest : public testing::Test {
protected:
    BakedFilesTest() {
        for (const char* folder : {"data", "logo"}) {
            // Only links are made, so a test can take data away without touching the baked folder
            // itself. The list is filled now, while the links exist, and its paths stay usable
            // afterwards.
            fs::create_directory_symlink(fs::path(TESSARINE_BAKED_CONTENT) / folder, folder);
            mFiles.insert(mFiles.end(), fs::recursive_directory_iterator(folder), {});
        }
    }

    void ExpectEveryFileToOpen() const {
        const test::TestRenderer renderer;
        const test::AudioTap speakers;
        for (const Loader& loader : kLoaders) {
            int count = 0;
            for (const fs::path& path : mFiles) {
                if (path.string().ends_with(loader.ending)) {
                    EXPECT_EQ(loader.open(renderer.GetRender(), path), LFResultEnum::Ok) << path;
                    ++count;
                }
            }
            // An ending that matches no file would otherwise pass without testing anything.
            EXPECT_GT(count, 0) << loader.ending;
        }
    }

    test::ContentFolder mFolder;
    std::vector<fs::path> mFiles;
};

TEST_F(BakedFilesTest, EveryFileOpensFromTheFolder) {
    ExpectEveryFileToOpen();
}

TEST_F(BakedFilesTest, EveryFileOpensFromThePack) {
    ASSERT_EQ(gui::PackScreen::PackFolder(u"data/", u"data.dat"), LFResultEnum::Ok);
    // This removes the link and not the folder behind it. From here on data/ can be reached only
    // through the pack entered in the table below, while logo is still read from its folder.
    ASSERT_TRUE(fs::remove("data"));
    file::FileManager::Instance().GetPackTable()[u"data/"] = u"data.dat";
    ExpectEveryFileToOpen();
}

TEST_F(BakedFilesTest, FontsKernHaveAccentedLettersAndKeepCountersStill) {
    const test::TestRenderer renderer;
    for (const char16_t* path : {u"data/font/24", u"data/font/32", u"data/font/42"}) {
        resource::ResourceHandle<render::BMFont> font;
        ASSERT_EQ(render::BMFont::Acquire(renderer.GetRender(), path, 0, font), LFResultEnum::Ok);
        const auto width = [&font](std::u16string_view text) {
            render::TextSize size;
            EXPECT_EQ(font->LayoutText(nullptr, nullptr, text, {}, &size), LFResultEnum::Ok);
            return size.width;
        };
        // Kerning draws A and V together, so the pair is narrower than its letters apart. That
        // 1171 is as wide as 8040 means that a running counter does not shift as its digits
        // change.
        EXPECT_LT(width(u"AV"), width(u"A") + width(u"V"));
        EXPECT_EQ(width(u"1171"), width(u"8040"));
        for (const char16_t character : std::u16string_view(u"éßŁž’…×")) {
            EXPECT_TRUE(font->HasGlyph(character)) << static_cast<int>(character);
        }
    }
}

TEST_F(BakedFilesTest, WhatBringsAPanelInLeavesItExactlyWhereItWasDrawn) {
    for (const char16_t* path : {u"data/scene/l_move.scn", u"data/scene/r_move.scn", u"data/scene/pop_show.scn",
                                 u"data/scene/rise_show.scn"}) {
        animation::SceneHandle scene;
        ASSERT_EQ(animation::LoadScene(path, nullptr, scene), LFResultEnum::Ok);
        ASSERT_EQ(scene->GetObjectCount(), 1U);
        const animation::AnimObject& panel = scene->GetObject(0);
        const float end = scene->GetEndTime();
        EXPECT_EQ(panel.dissolve.Evaluate(0), 1);
        // Compared exactly, without tolerance: offsets of 0, scales of 1 and a dissolve of 0
        // change nothing about the panel, while the dissolve of 1 at the start hides it fully.
        EXPECT_EQ((std::vector{panel.x.Evaluate(end), panel.y.Evaluate(end), panel.scaleX.Evaluate(end),
                               panel.scaleY.Evaluate(end), panel.dissolve.Evaluate(end)}),
                  (std::vector<float>{0, 0, 1, 1, 0}));
    }
}

TEST_F(BakedFilesTest, EveryLandscapeFillsTheWidestScreenAndStillMovesAtBothSidesAfterAnHour) {
    constexpr int kWidth = 1366;
    constexpr int kHeight = 768;
    constexpr int kSideWidth = 171;
    // An opaque magenta laid under the landscape; a pixel that still has this exact value was
    // covered by nothing.
    constexpr std::uint32_t kUncovered = 0xFFFF00FF;
    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {kWidth, kHeight});
    const render::Image ground = renderer.MakeImage({kWidth, kHeight, kUncovered});
    for (int chapter = 1; chapter <= 8; ++chapter) {
        const fs::path path = "data/scene/" + std::to_string(chapter) + "_bg.scn";
        SCOPED_TRACE(path);
        animation::SceneHandle scene;
        layer::SceneLWLayer layer;
        ASSERT_EQ(animation::LoadScene(path.u16string(), &renderer.GetRender(), scene), LFResultEnum::Ok);
        ASSERT_EQ(layer.SetAnimData(scene), LFResultEnum::Ok);
        layer.SetPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
        const auto shoot = [&](float seconds) {
            EXPECT_EQ(layer.SetTime(seconds), LFResultEnum::Ok);
            return renderer.Shoot([&](render::Graphics& graphics) {
                graphics.DrawImage(ground);
                EXPECT_EQ(layer.Draw(graphics), LFResultEnum::Ok);
            });
        };
        const test::Picture first = shoot(3600);
        const test::Picture second = shoot(3601);
        EXPECT_EQ(std::count(first.pixels.begin(), first.pixels.end(), kUncovered), 0);
        // The strips start at columns 0 and 1366 - 171 = 1195. Each is compared on its own, as
        // movement in the middle 1024 columns or on one side would hide a standstill on the other.
        for (const int left : {0, kWidth - kSideWidth}) {
            EXPECT_TRUE(first.Crop(left, 0, kSideWidth, kHeight).pixels !=
                        second.Crop(left, 0, kSideWidth, kHeight).pixels);
        }
    }
}

} // namespace
