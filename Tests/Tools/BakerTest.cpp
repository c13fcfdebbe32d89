/*
 * Runs the baker executable on small sources written into a content folder, then checks what it
 * wrote with the game's own loading, drawing and animation code. Bake starts the process and turns
 * its exit code and error output into an assertion result, so a test can demand success or match
 * the text of a failure. BakeLayout adds the steps for layer sheets: it writes the source, bakes
 * it into the folder out and opens that. The baker and the file checks share relative paths such
 * as out/atlas0.dds, so both must work in the same current folder.
 */
#include "Core/Animation/SceneLWLayer.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

#include <array>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Colours are packed as alpha, red, green and blue from the top byte down, so 0xFFFF0000 is opaque
// red.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

/// The content starts on the second line.
std::string Svg(const std::string& content) {
    // The failure cases count on the line break: a fault in one-line content is reported at
    // bad.xml:2. The 40 by 40 view box is also the picture size that the mosaic test expects.
    return "<svg viewBox='0 0 40 40'>\n" + content + "</svg>";
}

// Gives x, y, width and height. An unknown layer gives four zeros, so a comparison fails with
// readable numbers instead of reading through a null pointer.
std::array<int, 4> AreaOf(const file::ImageContainer& layout, std::u16string_view layer) {
    const base::ImageInfo* info = layout.GetImageInfo(layer);
    return info ? std::array{info->rect.x, info->rect.y, info->rect.width, info->rect.height} : std::array<int, 4>{};
}

/// Runs the baker as the build does, and reads its output as the game does.
class BakerTest : public testing::Test {
protected:
    // The first argument is the baker's command, such as layout or scene; the program's path goes
    // in front of it. The message holds the exit code and errors on success too, which lets the
    // bad-source test search it without looking at the result first.
    static testing::AssertionResult Bake(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), BAKER_PATH);
        test::ChildProcess baker(arguments);
        // A process that yields no exit code counts as -1, and so as a failure.
        const int code = baker.Wait().value_or(-1);
        return testing::AssertionResult(code == 0) << "exit " << code << ", " << baker.GetErrors();
    }

    // A second call in one test overwrites the source and bakes into the same folder, which is how
    // the atlas test sees old pages go. A failed bake is reported with EXPECT because ASSERT
    // cannot be used in a function that returns a value; callers check the pointer themselves.
    std::unique_ptr<file::ImageContainer> BakeLayout(const std::string& content) const {
        mFolder.Write("layout.svg", Svg(content));
        EXPECT_TRUE(Bake({"layout", "layout.svg", "out/layers.xml"}));
        return file::FileManager::Instance().OpenPsd(u"out");
    }

    std::map<fs::path, std::string> FilesIn(const fs::path& folder) const {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                // Keys are relative to the folder, so the outputs of two runs in different folders
                // can compare equal.
                files[entry.path().lexically_relative(folder)] = mFolder.Read(entry.path());
            }
        }
        return files;
    }

    // GoogleTest makes a new fixture object for each test, so tests do not share this member.
    test::ContentFolder mFolder;
};

TEST_F(BakerTest, LayersLieWhereTheirPixelsAreAndBoxesWhereTheirRectanglesAre) {
    mFolder.Write("kit.svg",
                  Svg("<rect id='tile' width='10' height='6'/><rect data-layer='theirs' width='1' height='1'/>"));
    // Six layers must come out: play/in, inner, title, point, exact and glow. The layer in the
    // included kit and the preview rectangle must not add to them, and display="none" on the outer
    // group must not hide what it holds.
    const auto layout = BakeLayout(R"svg(
        <defs><xi:include href="kit.svg"/></defs>
        <g transform="translate(-300 20)" display="none">
          <g data-layer="play/in" data-opacity="128">
            <use href="#tile" x="4"/>
            <use data-layer="inner" href="#tile" x="50" y="50"/>
            <rect data-preview="" width="99" height="99"/>
          </g>
          <rect data-box="title" x="1" y="2" width="30" height="40" fill="none" stroke="red" stroke-width="8"/>
          <rect data-box="point" x="7" y="8"/>
        </g>
        <use data-layer="exact" data-crop="-2 -4 20 30" href="#tile"/>
        <rect data-layer="glow" width="200" height="200" filter="blur(40)"/>)svg");
    ASSERT_TRUE(layout);

    EXPECT_EQ(layout->GetImageCount(), 6U);
    // The group's shift and the tile's own x add up: -300 + 4 = -296, and y stays 20. The size is
    // the tile's 10 by 6, so neither the nested layer nor the 99 wide preview stretches this one.
    EXPECT_EQ(AreaOf(*layout, u"play/in"), (std::array{-296, 20, 10, 6}));
    EXPECT_EQ(AreaOf(*layout, u"inner"), (std::array{-250, 70, 10, 6}));
    // A box takes the rectangle's geometry and ignores its paint: -300 + 1 = -299 and 20 + 2 = 22,
    // with no allowance for the stroke of 8.
    EXPECT_EQ(AreaOf(*layout, u"title"), (std::array{-299, 22, 30, 40}));
    // A rectangle without a size serves as a point, with width and height 0.
    EXPECT_EQ(AreaOf(*layout, u"point"), (std::array{-293, 28, 0, 0}));
    // The crop decides the area, even where it reaches beyond the 10 by 6 tile on all sides.
    EXPECT_EQ(AreaOf(*layout, u"exact"), (std::array{-2, -4, 20, 30}));
    EXPECT_LT(AreaOf(*layout, u"glow")[0], -80) << "a blur shows for more than twice its deviation";

    // Equal pixels are stored once, so both layers point at one place in the atlas. The opacity of
    // 128 must therefore stay in the layer's info and not be baked into the shared pixels.
    const base::ImageInfo& play = layout->GetImage(0);
    const base::ImageInfo& twin = layout->GetImage(1);
    EXPECT_EQ(play.opacity, 128U);
    EXPECT_EQ(std::pair(play.atlasRect.uOffset, play.atlasRect.vOffset),
              std::pair(twin.atlasRect.uOffset, twin.atlasRect.vOffset));
}

TEST_F(BakerTest, MagnifiedLayersShowNeitherTheirNeighboursNorADarkFringe) {
    const auto layout = BakeLayout(R"(<rect data-layer="red" width="4" height="4" fill="red"/>
                                      <rect data-layer="blue" width="4" height="4" fill="blue"/>
                                      <rect data-layer="dot" data-crop="0 0 4 4" x="1" y="1" width="2" height="2" fill="red"/>)");
    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {32, 32});
    const render::Image ground = renderer.MakeImage(test::Picture(32, 32, kRed));
    // Scaled by 8, a layer of 4 by 4 fills the whole 32 by 32 view, edges included. Blue over the
    // red ground shows red if its edge blends with a neighbour or with emptiness. The dot has a
    // transparent rim one pixel wide, which must vanish against the red ground; a rim that blends
    // towards black would darken it.
    for (const auto& [name, colour] : {std::pair{u"blue", kBlue}, {u"red", kRed}, {u"dot", kRed}}) {
        std::unique_ptr<render::Image> image;
        ASSERT_EQ(renderer.GetRender().LoadImage(name, layout.get(), image), LFResultEnum::Ok);
        const test::Picture shot = renderer.Shoot([&](render::Graphics& graphics) {
            graphics.SetBlendMode(render::BlendMode::AlphaBlend);
            graphics.DrawImage(ground);
            graphics.DrawImage(*image).Transform2D().Scale(8, 8);
        });
        EXPECT_TRUE(test::LooksLike(shot, test::Picture(32, 32, colour), 1));
    }
}

TEST_F(BakerTest, PicturesBeyondOneAtlasGoToASecondWhichGoesWhenTheyDo) {
    const std::string first = "<rect data-layer='a' width='1100' height='1100' fill='red'/>";
    // Side by side the squares need 2200 pixels, more than the 2044 that the baker allows even one
    // layer. Their colours differ because equal pictures would share one place and fit a single
    // page.
    const auto layout = BakeLayout(first + "<rect data-layer='b' width='1100' height='1100' fill='blue'/>");
    ASSERT_TRUE(layout);
    // Pages this large are stored uncompressed.
    EXPECT_EQ(layout->GetImage(1).atlasPath, u"out/atlas1.dds");
    EXPECT_TRUE(fs::exists("out/atlas1.dds"));

    // Baking again with one square needs one page, so the second page of the earlier bake must be
    // removed and not linger in the output.
    BakeLayout(first);
    EXPECT_TRUE(fs::exists("out/atlas0.dds"));
    EXPECT_FALSE(fs::exists("out/atlas1.dds"));

    // A small page is a PNG, and takes the place of the large one.
    ASSERT_EQ(BakeLayout("<rect data-layer='a' width='10' height='10' fill='red'/>")->GetImage(0).atlasPath,
              u"out/atlas0.png");
    EXPECT_FALSE(fs::exists("out/atlas0.dds"));
}

TEST_F(BakerTest, AnUncompressedPageDrawsAndHitTestsLikeItsPicture) {
    // A page of a million pixels is stored as DDS. A faint strip lies above the opaque square.
    const auto layout = BakeLayout("<g data-layer='big'>"
                                   "<rect x='10' y='10' width='1080' height='1080' fill='red'/>"
                                   "<rect width='1100' height='10' fill='blue' opacity='.1'/></g>");
    ASSERT_TRUE(layout);
    // Makes sure that the page really is a DDS; with a PNG the checks below would pass without
    // testing that format.
    ASSERT_EQ(layout->GetImage(0).atlasPath, u"out/atlas0.dds");
    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {40, 40});
    std::unique_ptr<render::Image> image;
    ASSERT_EQ(renderer.GetRender().LoadImage(u"big", layout.get(), image), LFResultEnum::Ok);
    // The shift brings pixels 500 to 539 of the layer into the 40 by 40 view. They lie well inside
    // the red square, which spans 10 to 1090, so the view must be red throughout.
    const test::Picture shot = renderer.Shoot(
        [&](render::Graphics& graphics) { graphics.DrawImage(*image).Transform2D().Translate(-500, -500); });
    EXPECT_TRUE(test::LooksLike(shot, test::Picture(40, 40, kRed), 1));
    EXPECT_TRUE(image->TestPixel(500, 500));
    // An alpha of 25 is solid in a DDS, which holds alpha above 10.
    EXPECT_TRUE(image->TestPixel(500, 5));
}

// The expected picture is a blue block of 24 by 20 at 8, 6 on an empty ground. A gap between
// pieces would leave a hole in the block, and a piece that crosses the outline would put blue
// outside it. The angle of 25 keeps the pieces from lining up with the rectangle's sides.
TEST_F(BakerTest, EveryCutCoversItsShapeAndOnlyItsShape) {
    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {40, 40});
    for (const std::string cut : {"shards", "facets", "tiles", "rings"}) {
        SCOPED_TRACE(cut);
        // Blue lead much wider than the pieces turns all that they cover blue.
        mFolder.Write("glass.svg", Svg("<rect x='8' y='6' width='24' height='20' fill='red' data-mosaic='cut: " + cut +
                                       "; size: 5 3; angle: 25; centre: 0 0; lead: 8; lead-color: blue'/>"));
        ASSERT_TRUE(Bake({"picture", "glass.svg", "glass.png"}));
        std::unique_ptr<render::Image> image;
        ASSERT_EQ(renderer.GetRender().LoadImage(u"glass", nullptr, image), LFResultEnum::Ok);
        EXPECT_TRUE(test::LooksLike(renderer.Shoot([&](render::Graphics& graphics) {
            graphics.SetBlendMode(render::BlendMode::AlphaBlend);
            graphics.DrawImage(*image);
        }),
                                    test::Picture(40, 40).Paste(test::Picture(24, 20, kBlue), 8, 6)));
    }
}

// The last of the four copies in the row is moved three steps, by 30 and 3, so the row measures 30
// + 2 = 32 by 3 + 3 = 6. The seeds start inside the 50 by 20 bed, but a seed at its far edge
// sticks out by its own size of 1, which gives 51 by 21. The scatter area is far larger than the
// bed, so the result also shows that the bed limits it.
TEST_F(BakerTest, CopiesStandWhereTheirDeviceSays) {
    const auto layout = BakeLayout(R"svg(
        <defs><rect id="bed" x="100" y="200" width="50" height="20"/></defs>
        <rect data-layer="row" width="2" height="3" transform="translate(5 5)" data-repeat="count: 4; step: translate(10 1)"/>
        <rect data-layer="seeds" width="1" height="1" data-scatter="count: 900; within: #bed; area: 0 150 300 100"/>)svg");
    ASSERT_TRUE(layout);
    EXPECT_EQ(AreaOf(*layout, u"row"), (std::array{5, 5, 32, 6}));
    EXPECT_EQ(AreaOf(*layout, u"seeds"), (std::array{100, 200, 51, 21}));
}

TEST_F(BakerTest, CurvesPlayAsWritten) {
    mFolder.Write("moves.xml", R"(<Scene seconds="2.5">
        <Object name="o" x="1 0, 2 8, 3 16 out, 4 24 in, 5 32 smooth, 6 40 step" y="wave 10 20 4" turn="loop 0 0, 2 360" alpha=".25"/>
        </Scene>)");
    ASSERT_TRUE(Bake({"scene", "moves.xml", "moves.scn"}));
    animation::SceneHandle scene;
    ASSERT_EQ(animation::LoadScene(u"moves.scn", nullptr, scene), LFResultEnum::Ok);
    // The scene ends at its stated seconds, although the keys of x run on to 6.
    EXPECT_EQ(scene->GetEndTime(), 2.5f);
    const animation::AnimObject* object = scene->FindObject("o");
    ASSERT_TRUE(object);

    // The word after a key shapes the stretch leading up to it. From 8 to 16 with "out", half the
    // time covers 7/8 of the way, giving 15; from 16 to 24 with "in", it covers 1/8, giving 17.
    // "Smooth" follows 3t² - 2t³, so a quarter of the way from 24 to 32 gives 25.25. "Step" holds
    // 32 until the key at 6. Before the first key and after the last, their values hold.
    const std::tuple<const animation::Envelope*, float, float> cases[] = {
        {&object->x, 0, 0},
        {&object->x, 1.5f, 4},
        {&object->x, 2.5f, 15},
        {&object->x, 3.5f, 17},
        {&object->x, 4.25f, 25.25f},
        {&object->x, 5.9f, 32},
        {&object->x, 99, 40},
        {&object->y, 41, 15},
        {&object->y, 42, 20},
        {&object->bank, 7, std::numbers::pi_v<float>},
        {&object->dissolve, 3, 0.75f},
    };
    // The wave from 10 to 20 has a period of 4 and starts low: 41 is a quarter into a period,
    // giving 15, and 42 is halfway, giving 20. The loop of 2 seconds is at its middle at 7, so 180
    // degrees arrive as pi radians. An alpha of 0.25 becomes a dissolve of 0.75.
    for (const auto& [envelope, seconds, value] : cases) {
        EXPECT_NEAR(envelope->Evaluate(seconds), value, 0.01f) << "at " << seconds;
    }
}

TEST_F(BakerTest, ASceneDrawsItsArtUprightAndCarriesChildrenWithTheirParent) {
    mFolder.Write("art.svg", Svg(R"(
        <path data-layer="corners" d="M0 0h10v10H0ZM190 140h10v10h-10Z" fill="#fff"/>
        <g data-layer="flag"><rect x="20" y="20" width="8" height="4" fill="red"/><rect x="20" y="24" width="8" height="2" fill="blue"/></g>
        <rect data-layer="dot" x="30" y="20" width="2" height="2" fill="lime"/>)"));
    mFolder.Write("show.xml", R"(<Scene seconds="1" art="art.svg" origin="100 50">
        <Object layer="corners"/>
        <Object layer="flag" x="0 0, 1 40" count="2" step="0 30"><Object layer="dot"/></Object></Scene>)");
    ASSERT_TRUE(Bake({"scene", "show.xml", "scene/show.scn"}));

    const test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL, {200, 150});
    animation::SceneHandle scene;
    ASSERT_EQ(animation::LoadScene(u"scene/show.scn", &renderer.GetRender(), scene), LFResultEnum::Ok);
    layer::SceneLWLayer layer;
    ASSERT_EQ(layer.SetAnimData(scene), LFResultEnum::Ok);
    // Halfway through its move from 0 to 40 the flag is shifted by 20.
    ASSERT_EQ(layer.SetTime(0.5f), LFResultEnum::Ok);
    // Placing the layer at the scene's origin of 100, 50 cancels that origin, so art coordinates
    // equal view coordinates. The corner squares at 0, 0 and 190, 140 would expose a shift or a
    // flip.
    layer.SetPosition({100, 50, 0});

    test::Picture expected(200, 150);
    expected.Paste({10, 10, kWhite}, 0, 0).Paste({10, 10, kWhite}, 190, 140);
    // The flag's two copies stand 30 apart, at y 20 and 50. The shift of 20 takes the flag from x
    // 20 to 40 and its child dot from 30 to 50, and the dot is repeated with its parent. Red above
    // blue shows that the art is upright.
    for (const int y : {20, 50}) {
        expected.Paste({8, 4, kRed}, 40, y).Paste({8, 2, kBlue}, 40, y + 4).Paste({2, 2, kGreen}, 50, y);
    }
    EXPECT_TRUE(test::LooksLike(
        renderer.Shoot([&](render::Graphics& graphics) { EXPECT_EQ(layer.Draw(graphics), LFResultEnum::Ok); }),
        expected));
}

TEST_F(BakerTest, ABadSourceFailsWithItsPlaceAndReasonAndLeavesNoOutput) {
    mFolder.Write("kit.svg", Svg("\n<g id='gem' fill='url(#lost)'/>"));
    const std::string dot = "<rect width='9' height='9' ";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"layout", Svg("<g></rect>"), "bad.xml:2: not well-formed XML"},
        {"layout", Svg("<xi:include href='none.svg'/>"), "bad.xml:2: there is no file none.svg"},
        {"layout", Svg("<xi:include href='kit.svg'/><g id='gem'/>"),
         "bad.xml:2: the id 'gem' is already used at kit.svg:3"},
        {"layout", Svg("<xi:include href='kit.svg'/><use data-layer='a' href='#gem'/>"),
         "kit.svg:3: nothing is called '#lost'"},
        {"layout", Svg("<g data-layer='a'/>"), "bad.xml:2: the layer 'a' draws nothing"},
        {"layout", Svg(dot + "data-layer='a'/>" + dot + "data-box='a'/>"), "bad.xml:2: there is already a layer 'a'"},
        {"layout", Svg("<rect data-layer='a' width='3000' height='1'/>"), "bad.xml:2: the layer 'a' is more than 2044"},
        {"layout", Svg(dot + "data-layer='a' data-crop='1 2 3'/>"), "bad.xml:2: 'data-crop' has too few numbers"},
        {"picture", Svg(dot + "data-mosaic='sise: 3'/>"), "bad.xml:2: 'sise' is not known here"},
        {"picture", Svg(dot + "data-mosaic='size: 0'/>"), "bad.xml:2: the pieces are too small"},
        {"picture", Svg(dot + "data-scatter='count: many; area: 0 0 9 9'/>"), "bad.xml:2: 'many' is not a number"},
        {"scene", "<Scene seconds='1'><Object layer='sun'/></Scene>", "bad.xml:1: the scene's art has no layer 'sun'"},
        {"scene", "<Scene seconds='1'><Object x='1 0, 1 5'/></Scene>", "bad.xml:1: the key at 1 is not later"},
        {"font", "<Font file='kit.svg' size='9' em='9' base='9'/>", "kit.svg: is not a scalable font"},
        {"copy", "<Game><Music></Game>", "bad.xml:1: not well-formed XML"},
    };
    for (const auto& [command, source, message] : cases) {
        mFolder.Write("bad.xml", source);
        // The place must follow the exit code directly, so the baker has to exit with exactly 1
        // and name the file as it was given. The cases hold only the start of a message; more text
        // may follow.
        EXPECT_THAT(Bake({command, "bad.xml", "out/file"}).message(), HasSubstr(std::string("exit 1, ") + message));
        EXPECT_FALSE(fs::exists("out")) << message;
    }
}

TEST_F(BakerTest, TheSameSourceGivesTheSameBytes) {
    const std::pair<const char*, const char*> assets[] = {
        {"font", "Fonts/24.xml"}, {"layout", "Layouts/quest_icons.svg"}, {"scene", "Scenes/3_bg.xml"}};
    for (const std::string run : {"first/", "second/"}) {
        for (const auto& [command, source] : assets) {
            // The command serves as the output name, as in first/font. Each bake is a new process,
            // so anything random or dependent on addresses has a chance to differ between the
            // runs.
            ASSERT_TRUE(Bake({command, fs::path(CONTENT_SOURCES) / source, run + command}));
        }
    }
    // Two empty folders would compare equal, so this first makes sure that a run wrote more files
    // than it has assets.
    EXPECT_GT(FilesIn("first").size(), std::size(assets));
    EXPECT_TRUE(FilesIn("first") == FilesIn("second"));
}

TEST_F(BakerTest, TheBuildLearnsOfEveryIncludedFile) {
    // The two kits include each other, so the baker must stop at a file it has already met. The
    // icon names only gems.svg, yet the dependency list must hold cuts.svg as well. Make's syntax
    // needs the space in the folder's name escaped with a backslash.
    mFolder.Write("my kit/gems.svg", Svg("<xi:include href='cuts.svg'/>"));
    mFolder.Write("my kit/cuts.svg", Svg("<xi:include href='gems.svg'/>"));
    mFolder.Write("icon.svg", Svg("<xi:include href='my kit/gems.svg'/>"));
    ASSERT_TRUE(Bake({"picture", "icon.svg", "icon.png", "--depfile=icon.d"}));
    EXPECT_THAT(mFolder.Read("icon.d"), testing::AllOf(HasSubstr("/icon.png: "), HasSubstr("/my\\ kit/gems.svg"),
                                                       HasSubstr("/my\\ kit/cuts.svg")));
}

} // namespace
