/*
 * Draws through Graphics inside a recorded frame and checks the vertices, indices and primitive
 * counts that reach the device. A drawing call returns an object that takes further settings and
 * is sent when it goes out of scope, or at once by Submit, which also gives the result. The
 * expected corners are in logical units; the matcher At takes off the half pixel.
 */
#include "Core/Base/Math/Transform.h"
#include "Tests/Core/Render/DrawnVertices.h"

#include <numbers>

namespace render {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class GraphicsTest : public testing::Test {
protected:
    std::vector<SVertex2D> Drawn(const test::TestRenderer::Drawing& drawing) const {
        return DrawnVertices(mRenderer, drawing);
    }

    test::TestRenderer mRenderer;
    Image mImage = mRenderer.MakeImage({100, 50});
};

TEST_F(GraphicsTest, AlignsCutsAndFlipsAPicture) {
    // Centring puts half of the 100 units left of the origin, and End puts the bottom edge on it,
    // so y runs from -50 to 0.
    const auto centred = Drawn([&](Graphics& g) { g.DrawImage(mImage).Align(Alignment::Center, Alignment::End); });
    EXPECT_THAT(centred, Corners(At, -50, -50, 50, 0));
    EXPECT_THAT(centred, Corners(Samples, 0, 0, 1, 1));

    const auto part = Drawn([&](Graphics& g) {
        auto draw = g.DrawImageRect(mImage, 25, 25, 25, 25);
        draw.flipX = true;
    });
    // The cut starts at the origin, not at its place in the picture. Its u runs from 25 / 100 to
    // 50 / 100, swapped by flipX, and its v from 25 / 50 to 1.
    EXPECT_THAT(part, Corners(At, 0, 0, 25, 25));
    EXPECT_THAT(part, Corners(Samples, 0.5f, 0.5f, 0.25f, 1));

    const auto upsideDown = Drawn([&](Graphics& g) {
        auto draw = g.DrawImage(mImage);
        draw.flipY = true;
    });
    EXPECT_THAT(upsideDown, Corners(Samples, 0, 1, 1, 0));
}

// Corners matches exactly four vertices, so a picture sent twice along its chain of steps would
// fail here.
TEST_F(GraphicsTest, DrawsOnceWithEachStepOfATransformAfterTheOneBefore) {
    EXPECT_THAT(Drawn([&](Graphics& g) { g.DrawImage(mImage).Translate2D(3, 4); }), Corners(At, 3, 4, 103, 54));
    EXPECT_THAT(Drawn([&](Graphics& g) { g.DrawImage(mImage).Transform2D().Scale(2, 3).Translate(10, 20); }),
                Corners(At, 10, 20, 210, 170));
    // The offset given at the start is scaled as well: left is 10 * 2 = 20 and right is (10 + 100)
    // * 2 = 220. In the case above, the translation comes last and stays 10.
    EXPECT_THAT(Drawn([&](Graphics& g) { g.DrawImage(mImage).Transform2D(10, 20).Scale(2, 3); }),
                Corners(At, 20, 60, 220, 210));
    // A positive quarter turn takes (x, y) to (y, -x), which is anticlockwise on a screen whose y
    // points down: (100, 50) goes to (50, -100) and then to (57, -100).
    EXPECT_THAT(Drawn([&](Graphics& g) {
                    g.DrawImage(mImage).Transform2D().Rotate(std::numbers::pi_v<float> / 2).Translate(7, 0);
                }),
                ElementsAre(At(7, 0), At(7, -100), At(57, -100), At(57, 0)));
}

TEST_F(GraphicsTest, TheContextsTransformFollowsTheParametersAndDepthIsFlattened) {
    math::Transform layer;
    layer.Scale(2, 2, 1);
    layer.Translate(100, 0, 9);
    const auto vertices = Drawn([&](Graphics& g) {
        g.SetTransform(&layer);
        g.DrawImage(mImage).Translate2D(1, 1);
    });
    // The picture's own step comes first: its right edge is (100 + 1) * 2 + 100 = 302. The layer's
    // depth of 9 must not survive in z.
    ASSERT_THAT(vertices, Corners(At, 102, 2, 302, 102));
    EXPECT_EQ(vertices[0].z, 0);
    EXPECT_EQ(vertices[0].w, 1);
}

// Channels are cut down to whole bytes, so 0.25 gives 63, or 0x3F. The specular colour holds the
// tint in its second-lowest byte and 255 minus that in the lowest: 0.5 gives 0x7F and 0x80. Values
// out of range are clamped first; 1.02 would otherwise become 260 and wrap round to 4.
TEST_F(GraphicsTest, PacksColourAndTintIntoTheVerticesWithoutWrappingRound) {
    const struct {
        Color color;
        float tint;
        std::uint32_t diffuse, specular;
    } cases[] = {
        {{1, 0.5f, 0, 0.25f}, 0, 0x3FFF7F00, 0x000000FF},
        {{0, 0, 1, 1}, 1, 0xFF0000FF, 0x0000FF00},
        {{0, 0, 0, 0}, 0.5f, 0, 0x00007F80},
        {{-0.1f, 0, 0, 1.02f}, 1.1f, 0xFF000000, 0x0000FF00},
    };
    for (const auto& each : cases) {
        const SVertex2D vertex = Drawn([&](Graphics& g) {
                                     g.SetColor(each.color);
                                     g.SetTintAmount(each.tint);
                                     g.DrawImage(mImage);
                                 }).at(3);
        EXPECT_EQ(vertex.diffuse, each.diffuse);
        EXPECT_EQ(vertex.specular, each.specular);
    }
}

TEST_F(GraphicsTest, LinesAndRectanglesAreUntexturedAndInTheCurrentColour) {
    const auto& draws = mRenderer
                            .Record([](Graphics& g) {
                                g.SetColor({1, 0, 0, 1});
                                g.DrawLine({1, 2, 3}, {4, 5, 6});
                                g.FillRect(10, 20, 30, 40);
                            })
                            .draws;
    ASSERT_EQ(draws.size(), 2U);
    const auto red = [](float x, float y) { return FieldsAre(x - 0.5f, y - 0.5f, 0, 0xFFFF0000); };
    EXPECT_THAT(test::RecordingDevice::VerticesOf<SVertexGeom>(draws[0]), ElementsAre(red(1, 2), red(4, 5)));
    // The last two arguments of FillRect are a width and a height, so the far corner is (10 + 30,
    // 20 + 40).
    EXPECT_THAT(test::RecordingDevice::VerticesOf<SVertexGeom>(draws[1]), Corners(red, 10, 20, 40, 60));
    EXPECT_EQ(draws[1].call.primitiveCount, 2U);
}

// Left-over vertices do not count: 7 make two separate triangles. A fan of one vertex must give 0,
// where an unsigned 1 - 2 would wrap round.
TEST_F(GraphicsTest, ACustomDrawCountsItsPrimitivesFromItsVertices) {
    using enum PrimitiveType;
    const std::tuple<PrimitiveType, std::uint32_t, std::size_t> cases[] = {
        {PointList, 5, 5},     {LineList, 5, 2},    {LineStrip, 5, 4},   {TriangleList, 7, 2},
        {TriangleStrip, 5, 3}, {TriangleFan, 5, 3}, {TriangleFan, 1, 0},
    };
    for (const auto& each : cases) {
        const auto& frame = mRenderer.Record([&](Graphics& g) {
            Geometry geometry;
            ASSERT_EQ(g.ReserveVertices(SVertexGeom::kTypeId, std::get<1>(each), geometry), LFResultEnum::Ok);
            g.DrawCustom(std::get<0>(each), geometry, g.GetRender().GetGeometryShader());
        });
        EXPECT_EQ(frame.PrimitiveCount(), std::get<2>(each));
    }
}

TEST_F(GraphicsTest, AMeshTakesTheContextsColourAndItsIndicesFollowItsVertices) {
    const SVertex2D vertices[] = {{0, 0, 5, 0, 0, 0, 0, 0}, {8, 0, 5, 0, 0, 0, 1, 0}, {0, 8, 5, 0, 0, 0, 0, 1}};
    const std::uint32_t indices[] = {0, 2, 1};
    const test::RecordedDraw draw = mRenderer
                                        .Record([&](Graphics& g) {
                                            g.DrawMesh({vertices, indices}, mImage);
                                            g.DrawMesh({vertices, indices}, mImage);
                                        })
                                        .draws.at(0);
    // Vertex 4 is the second one of the second mesh. Its depth of 5 is flattened, w becomes 1, and
    // the context's white replaces its own colour of 0.
    EXPECT_THAT(test::RecordingDevice::VerticesOf<SVertex2D>(draw).at(4),
                FieldsAre(7.5f, -0.5f, 0, 1, 0xFFFFFFFF, 0xFF, 1, 0));
    std::array<std::uint32_t, 6> written{};
    std::memcpy(written.data(), draw.state.indices->Content().data(), sizeof(written));
    // Both meshes share one draw, so the second one's indices are moved up by the 3 vertices
    // before it: 0, 2, 1 become 3, 5, 4.
    EXPECT_THAT(written, ElementsAre(0, 2, 1, 3, 5, 4));
}

// The first two draws have no frame to put their vertices in; the other two, inside a frame, lack
// a picture and a font. The final check shows that the failed ones sent nothing.
TEST_F(GraphicsTest, ADrawWithoutRoomPictureOrFontFailsAndLeavesNoTrace) {
    Graphics outsideAFrame(mRenderer.GetRender());
    EXPECT_EQ(outsideAFrame.DrawImage(mImage).Submit(), LFResultEnum::Failure);
    EXPECT_EQ(outsideAFrame.FillRect(0, 0, 1, 1).Submit(), LFResultEnum::Failure);
    EXPECT_THAT(Drawn([](Graphics& g) {
                    EXPECT_EQ(g.DrawImage(Image()).Submit(), LFResultEnum::Failure);
                    EXPECT_EQ(g.DrawText(u"a").Submit(), LFResultEnum::Failure);
                }),
                testing::IsEmpty());
}

} // namespace
} // namespace render
