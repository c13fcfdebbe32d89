/*
 * Builds scene and mesh library files in memory, loads them into a scene layer and looks at the
 * pixels, the layer tree or the log that result. Two functions write the binary formats field by
 * field, and the library's arguments can spoil a single number. The fixture saves both files
 * beside a small two-coloured texture, loads the scene and can sample the middle of four squares
 * along the top row. Expected colours therefore follow from which mesh lies in front at which
 * square.
 */
#include "Core/Animation/SceneLWLayer.h"
#include "Tests/Support/BinaryWriter.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

struct Object {
    std::string mesh = "null";
    // 0 means no parent; other values count the objects from 1, so 1 is the first in the list.
    std::uint32_t parent = 0;
    float x = 0; ///< It moves on from there by 10 a second.
    float z = 0;
    float dissolve = 0;
    bool tintedGreen = false;
};

std::string SceneFile(const std::vector<Object>& objects) {
    test::BinaryWriter file;
    const auto envelope = [&](float from, float perSecond = 0) {
        file.U32(2).U32(1).U32(5);
        file.F32(from).F32(0).U32(3).Raw(std::string(24, '\0'));
        file.F32(from + perSecond).F32(1).U32(3).Raw(std::string(24, '\0'));
    };
    file.Text("scene").F32(0).F32(1).U32(objects.size());
    for (const Object& object : objects) {
        file.Text("object")
            .Text("shapes")
            .Text(object.mesh)
            .U32(object.parent)
            .U32(0)
            .U32(0)
            .U32(object.tintedGreen ? 1 : 0);
        if (object.tintedGreen) {
            for (const float value : {0.0f, 7.0f, 0.0f, 1.0f}) {
                envelope(value);
            }
        }
        // Only objects without a parent move by themselves; a child gets its motion through its
        // parent.
        envelope(object.x, object.parent == 0 ? 10 : 0);
        for (const float value : {0.0f, object.z, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, object.dissolve}) {
            envelope(value);
        }
    }
    return file.Bytes();
}

/// The meshes "red" and "blue": squares of 10 that show the top and the bottom of one texture.
std::string LibraryFile(std::uint32_t lastIndex = 8, std::uint32_t vertexCount = 4,
                        std::uint32_t closingNumber = 2012) {
    test::BinaryWriter file;
    file.U32(12);
    // Indices count vertices from 1, and each square is two triangles. The last one belongs to the
    // second square, whose vertices are 5 to 8, so both 4 and 9 are wrong there.
    for (const std::uint32_t index : {1U, 2U, 3U, 1U, 3U, 4U, 5U, 6U, 7U, 5U, 7U, lastIndex}) {
        file.U32(index);
    }
    file.U32(8);
    for (const float v : {0.75f, 0.25f}) {
        for (const auto& [x, y] : {std::pair(0.0f, 0.0f), {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}}) {
            file.F32(x).F32(y).F32(0).F32(0.5f).F32(v);
        }
    }
    file.U32(2);
    file.Text("red").Text("sub\\paint").U32(0).U32(4).U32(0).U32(6);
    // With a vertexCount of 0xFFFFFFFE the sum 4 + vertexCount wraps to 2 in 32 bits, a case that
    // a plain comparison of the sum would let through.
    file.Text("blue").Text("sub\\paint").U32(4).U32(vertexCount).U32(6).U32(6);
    return file.U32(closingNumber).Bytes();
}

struct SceneTest : testing::Test {
    SceneTest() {
        test::Picture paint(8, 8, kBlue);
        // The red half covers the top 4 rows, which the mesh reaches with v = 0.75, as v runs
        // upwards.
        paint.Paste(test::Picture(8, 4, kRed), 0, 0).SavePng(folder.Write("scene/images/sub/paint.png", ""));
    }

    LFResultEnum Load(const std::string& scene, const std::string& library = LibraryFile()) {
        return LoadInto(layer, scene, library);
    }

    LFResultEnum LoadInto(layer::SceneLWLayer& target, const std::string& scene,
                          const std::string& library = LibraryFile()) {
        folder.Write("scene/a.scn", scene);
        folder.Write("scene/shapes.lib", library);
        animation::SceneHandle handle;
        LF_TRY(animation::LoadScene(u"scene/a.scn", &renderer.GetRender(), handle));
        return target.SetAnimData(handle);
    }

    /// The colour in the middle of every square of 10 along the top.
    std::vector<std::uint32_t> Row() {
        const test::Picture shot =
            renderer.Shoot([&](render::Graphics& graphics) { EXPECT_TRUE(Succeeded(layer.Draw(graphics))); });
        return {shot.At(5, 5), shot.At(15, 5), shot.At(25, 5), shot.At(35, 5)};
    }

    test::ContentFolder folder;
    test::TestRenderer renderer{test::TestRenderer::Backend::OpenGL, {64, 32}};
    test::LogCapture log;
    layer::SceneLWLayer layer;
};

TEST_F(SceneTest, ObjectsAreDrawnByDepthThenByOrderAndNeverInFrontOfZero) {
    ASSERT_TRUE(Succeeded(Load(SceneFile({
        {.mesh = "red", .x = 0, .z = -1},
        {.mesh = "blue", .x = 0, .z = -2},
        {.mesh = "red", .x = 10},
        {.mesh = "blue", .x = 10},
        {.mesh = "red", .x = 20, .z = 0.5f},
        {.mesh = "red", .x = 30, .tintedGreen = true},
    }))));
    // The first square shows red, as -1 lies in front of -2 whatever the order. The second has two
    // equal depths, so the later blue wins. The third stays black because 0.5 is in front of zero.
    EXPECT_THAT(Row(), testing::ElementsAre(kRed, kBlue, kBlack, 0xFF00FF00));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndTimeRunsOnlyWhilePlaying) {
    ASSERT_TRUE(Succeeded(Load(SceneFile({{.mesh = "blue", .parent = 2, .x = 10}, {.dissolve = 0.8f}}))));
    ASSERT_TRUE(Succeeded(layer.Update(1)));
    // The parent's dissolve of 0.8 also fades the child: 0.2 * 255 = 51, which is 0x33, or 0x32
    // after rounding. The update of 1 s moved nothing, as the scene was not playing.
    EXPECT_THAT(Row(), testing::ElementsAre(kBlack, testing::AnyOf(0xFF000032, 0xFF000033), kBlack, kBlack));
    layer.SetPlaying(true);
    ASSERT_TRUE(Succeeded(layer.Update(2)));
    // After 2 s the parent has moved by 20, which takes the child from 10 to 30 and so to the
    // fourth square, although the last key is at 1 s.
    EXPECT_THAT(Row(), testing::ElementsAre(kBlack, kBlack, kBlack, testing::Ne(kBlack)));
}

TEST_F(SceneTest, DeletingASubtreeThatHoldsASceneLeavesTheObjectLayersToIt) {
    auto root = std::make_unique<layer::Layer>();
    const base::WatchPtr<layer::SceneLWLayer> scene(new layer::SceneLWLayer);
    ASSERT_TRUE(Succeeded(LoadInto(*scene, SceneFile({{.mesh = "red"}, {.mesh = "blue", .parent = 1}, {}}))));
    root->AddChild(*scene);
    const base::WatchPtr<layer::Layer> parentObject(&scene->GetObjectLayer(0));
    const base::WatchPtr<layer::Layer> childObject(&scene->GetObjectLayer(1));
    ASSERT_EQ(childObject->GetParent(), parentObject.Get());

    // The object layers belong to the scene, which deletes them itself, so the recursion must
    // leave them alone or they would be deleted twice. The watch pointers turn empty once their
    // layers are gone.
    root->DeleteChildren(layer::Recursion::Subtree);
    EXPECT_FALSE(scene || parentObject || childObject);
    EXPECT_THAT(root->GetChildLayers(), testing::ElementsAre());
    root.reset();
}

TEST_F(SceneTest, DamagedFilesAreRefusedAndNamed) {
    const std::string good = SceneFile({{.mesh = "red"}});
    const struct {
        std::string scene;
        std::string library;
        const char* named;
    } cases[] = {
        {good.substr(0, good.size() - 1), LibraryFile(), "a.scn"},
        {std::string(good).replace(17, 4, "\xFF\xFF\xFF\x7F"), LibraryFile(), "a.scn"},
        {SceneFile({{.parent = 2}}), LibraryFile(), "a.scn"},
        {SceneFile({{.parent = 2}, {.parent = 1}}), LibraryFile(), "a.scn"},
        {SceneFile({{.mesh = "green"}}), LibraryFile(), "green"},
        {good, LibraryFile(4), "shapes.lib"},
        {good, LibraryFile(9), "shapes.lib"},
        {good, LibraryFile(8, 0xFFFFFFFE), "shapes.lib"},
        {good, LibraryFile(8, 4, 2013), "shapes.lib"},
    };
    for (const auto& [scene, library, named] : cases) {
        log.Clear();
        EXPECT_TRUE(Failed(Load(scene, library)));
        EXPECT_THAT(log.Text(), testing::HasSubstr(named));
    }
    // After all the refusals the same layer still takes a good scene; 2011 is accepted as a
    // closing number, while 2013 is not.
    EXPECT_TRUE(Succeeded(Load(good, LibraryFile(8, 4, 2011))));
}

} // namespace
