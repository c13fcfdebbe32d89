/*
 * Checks how the renderer turns requests into device calls, mostly by recording a frame and
 * inspecting its draws, clears and device state. Tests either draw pictures through a Graphics
 * context or bind buffers and call the renderer directly. They cover the merging of neighbouring
 * draws, state that is sent when it differs from what the device has, render targets, and recovery
 * from failed or abandoned frames. The later ones turn to the storage underneath: vertex caches
 * that spill into overflow buffers, vertex format codes and the growth of the command buffer.
 */
#include "Core/Render/Buffers/BufferDoubleCache.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Render/Shaders/Shader.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace render {
namespace {

namespace d3d = platform::d3d;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

constexpr LFResultEnum kOk = LFResultEnum::Ok;
constexpr LFResultEnum kFailure = LFResultEnum::Failure;

// One entry per device draw, so the length shows how many draws were left after merging and the
// values how many primitives each took in.
std::vector<std::uint32_t> PrimitiveCounts(const test::RecordedFrame& frame) {
    std::vector<std::uint32_t> counts;
    for (const test::RecordedDraw& draw : frame.draws) {
        counts.push_back(draw.call.primitiveCount);
    }
    return counts;
}

// The destination factor is enough to tell additive from alpha blending, whose factor depends on
// the source alpha.
bool IsAdditive(const test::RecordedDraw& draw) {
    return draw.state.renderStates.Get<d3d::Blend>(d3d::RenderStateType::DestBlend) == d3d::Blend::One;
}

class RenderTest : public testing::Test {
protected:
    /// Requests a state in which the first hundred vertices and indices can be drawn.
    void BindBuffers(Graphics& graphics) {
        // The reservations come first because they supply the buffers that mState points to.
        // Fields of mState set by a test beforehand, such as the scissor, are sent along with
        // them.
        Geometry room;
        ASSERT_EQ(graphics.ReserveVertices(SVertexGeom::kTypeId, 100, room), kOk);
        ASSERT_EQ(graphics.ReserveIndices(sizeof(std::uint32_t), 100, room), kOk);
        mState.shader = mRender.GetGeometryShader().GetImpl();
        mState.vertexBuffer = static_cast<VertexBufferImpl*>(room.vertices.buffer);
        mState.indexBuffer = room.indices.buffer;
        mRender.GetGeometryShader().SetProjection(&mRender.GetProjection());
        mRender.SetState(mState, true);
    }

    std::unique_ptr<RenderTargetImage> MakeTarget() {
        std::unique_ptr<RenderTargetImage> target;
        EXPECT_EQ(mRender.CreateRenderTargetImage(8, 8, target, Render::TargetProjection::Own), kOk);
        return target;
    }

    test::TestRenderer mRenderer;
    Render& mRender = mRenderer.GetRender();
    Image mFirst = mRenderer.MakeImage({4, 4});
    Image mSecond = mRenderer.MakeImage({4, 4});
    // Kept between calls, so a test can bind, change single fields and request the state again.
    RenderState mState;
};

TEST_F(RenderTest, MergesOnlyListsThatContinueOneAnother) {
    using enum PrimitiveType;
    // The first draw is 2 primitives from vertex 10. A triangle list uses 6 vertices, so a second
    // one continues it at 16, a line list at 14 and a point list at 12; the merged draw then has 2
    // + 3 = 5. Starting at 17 leaves a gap. Strips and fans stay apart, since their triangles
    // share vertices with their neighbours and joining two would change the shapes.
    const struct {
        PrimitiveType first, second;
        std::uint32_t secondStart;
        std::vector<std::uint32_t> counts;
    } cases[] = {
        {TriangleList, TriangleList, 16, {5}},  {TriangleList, TriangleList, 17, {2, 3}},
        {LineList, LineList, 14, {5}},          {PointList, PointList, 12, {5}},
        {PointList, LineList, 14, {2, 3}},      {TriangleStrip, TriangleStrip, 10, {2, 3}},
        {TriangleFan, TriangleFan, 16, {2, 3}},
    };
    for (const auto& each : cases) {
        const auto& frame = mRenderer.Record([&](Graphics& graphics) {
            BindBuffers(graphics);
            EXPECT_EQ(mRender.Draw(each.first, 10, 2), kOk);
            EXPECT_EQ(mRender.Draw(each.second, each.secondStart, 3), kOk);
        });
        EXPECT_EQ(PrimitiveCounts(frame), each.counts) << "case " << &each - cases;
    }
}

TEST_F(RenderTest, AMergedIndexedDrawRangesOverTheVerticesOfBoth) {
    const auto& frame = mRenderer.Record([&](Graphics& graphics) {
        BindBuffers(graphics);
        // Two triangles use indices 0 to 5, so the next draw continues at index 6. The vertex
        // ranges are 20 to 23 and 5 to 7; the merged range must run from 5 to 23, which is 19
        // vertices.
        EXPECT_EQ(mRender.DrawIndexed(PrimitiveType::TriangleList, 0, 2, 20, 4), kOk);
        EXPECT_EQ(mRender.DrawIndexed(PrimitiveType::TriangleList, 6, 1, 5, 3), kOk);
        // Starts at 9, just where the indexed draws end, but it counts vertices rather than
        // indices and must not be merged.
        EXPECT_EQ(mRender.Draw(PrimitiveType::TriangleList, 9, 1), kOk);
    });
    ASSERT_EQ(frame.draws.size(), 2U);
    EXPECT_THAT(frame.draws[0].call, FieldsAre(d3d::PrimitiveType::TriangleList, 0, 3, true, 5, 19, testing::_));
    EXPECT_FALSE(frame.draws[1].call.indexed);
}

TEST_F(RenderTest, OnlyAChangeOfTextureBlendingOrShaderSplitsARunOfPictures) {
    const auto& frame = mRenderer.Record([&](Graphics& graphics) {
        graphics.DrawImage(mFirst);
        // Colour and position travel in the vertices, and alpha blending is already in force, so
        // none of these calls ends the run: the first draw holds two pictures, 4 triangles.
        graphics.SetColor({1, 0, 0, 0.5f});
        graphics.SetBlendMode(BlendMode::AlphaBlend);
        graphics.DrawImage(mFirst).Translate2D(9, 9);
        graphics.DrawImage(mSecond);
        graphics.SetBlendMode(BlendMode::Additive);
        graphics.DrawImage(mSecond);
        graphics.SetShaderMode(ShaderMode::Tint);
        graphics.DrawImage(mFirst);
        graphics.SetShaderMode(ShaderMode::Multiply);
        graphics.DrawImage(mSecond);
    });
    ASSERT_THAT(PrimitiveCounts(frame), ElementsAre(4, 2, 2, 2, 2));
    const auto& draws = frame.draws;
    EXPECT_NE(draws[0].state.textures[0], draws[1].state.textures[0]);
    EXPECT_FALSE(IsAdditive(draws[1]));
    EXPECT_TRUE(IsAdditive(draws[2]));
    EXPECT_NE(draws[3].state.pixelShader, draws[2].state.pixelShader);
    // The two shaders share the sampler, so the one that comes back must bind its texture again.
    EXPECT_EQ(draws[4].state.textures[0], draws[2].state.textures[0]);
}

TEST_F(RenderTest, ClearsAndDrawsReachTheTargetOfTheirOwnContext) {
    const auto target = MakeTarget();
    const auto& frame = mRenderer.Record([&](Graphics& screen) {
        screen.DrawImage(mFirst);
        Graphics offScreen(*target);
        EXPECT_EQ(offScreen.Clear(ClearFlags::Target, Color::FromArgb(0x80402010)), kOk);
        screen.DrawImage(mFirst);
        offScreen.DrawImage(mFirst);
    });
    // The lambda clears once; the entry at index 0 comes from the frame itself.
    ASSERT_EQ(frame.clears.size(), 2U);
    const d3d::Texture* texture = frame.clears[1].target;
    EXPECT_NE(texture, nullptr);
    EXPECT_EQ(frame.clears[1].color, 0x80402010);
    const auto on = [](const d3d::Texture* expected) {
        return Field(&test::RecordedDraw::state, Field(&d3d::DeviceState::renderTarget, expected));
    };
    // A null target is the screen. The draws keep their order of submission although the contexts
    // take turns.
    EXPECT_THAT(frame.draws, ElementsAre(on(nullptr), on(nullptr), on(texture)));
}

TEST_F(RenderTest, AContextOnATargetOutsideAFrameDrawsWhenItDiesAndPresentsNothing) {
    const auto target = MakeTarget();
    const std::size_t presents = mRenderer.GetDevice().PresentCount();
    {
        // The inner scope matters: the context hands over its draws when it is destroyed, so the
        // checks after it see them, while the one inside must still find nothing.
        Graphics graphics(*target);
        graphics.DrawImage(mFirst);
        EXPECT_TRUE(mRenderer.GetDevice().PendingFrame().draws.empty());
    }
    EXPECT_EQ(mRenderer.GetDevice().PendingFrame().draws.size(), 1U);
    EXPECT_EQ(mRenderer.GetDevice().PresentCount(), presents);
    EXPECT_FALSE(mRender.IsInFrame());
}

TEST_F(RenderTest, ScissorAndDepthReachTheDeviceAndTheScissorFollowsTheTargetsMapping) {
    const auto target = MakeTarget();
    mState.scissorEnabled = true;
    // Position and size, whereas the device gets edges. The right edge is 1 + 1.9 = 2.9, cut to 2.
    mState.scissorRect = {1, 1, 1.9f, 1};
    mState.depthEnabled = true;
    mState.depthWrite = false;
    const auto& frame = mRenderer.Record([&](Graphics& graphics) {
        BindBuffers(graphics);
        EXPECT_EQ(mRender.Draw(PrimitiveType::PointList, 0, 1), kOk);
        mState.target = target->GetTexture();
        // Scale 2 and 3, offset 1 and 0. Left becomes 1 * 2 + 1 = 3, top 1 * 3 = 3, right 2.9 * 2
        // + 1 = 6.8, cut to 6, and bottom 2 * 3 = 6. Cutting before the mapping would give a right
        // edge of 5.
        mState.mapping = {2, 3, 1, 0};
        mState.depthEnabled = false;
        mRender.SetState(mState, true);
        // Point 1 follows point 0, so with an unchanged state the two draws would have become one.
        EXPECT_EQ(mRender.Draw(PrimitiveType::PointList, 1, 1), kOk);
    });
    ASSERT_EQ(frame.draws.size(), 2U);
    const auto& [before, after] = std::tie(frame.draws[0].state, frame.draws[1].state);
    EXPECT_EQ(before.scissorRect, (d3d::Rect{1, 1, 2, 2}));
    EXPECT_TRUE(before.renderStates.Get(d3d::RenderStateType::ZEnable));
    EXPECT_FALSE(before.renderStates.Get(d3d::RenderStateType::ZWriteEnable));
    EXPECT_EQ(after.scissorRect, (d3d::Rect{3, 3, 6, 6}));
    EXPECT_TRUE(after.renderStates.Get(d3d::RenderStateType::ScissorTestEnable));
    EXPECT_FALSE(after.renderStates.Get(d3d::RenderStateType::ZEnable));
}

TEST_F(RenderTest, StateThatAFailedReplayNeverSentIsSentWithTheNextFrame) {
    const auto drawSecond = [&](Graphics& graphics) {
        graphics.SetBlendMode(BlendMode::Additive);
        graphics.DrawImage(mSecond);
    };
    // A frame that succeeds first, to learn which device texture belongs to the second picture.
    const d3d::Texture* second = mRenderer.Record(drawSecond).draws.at(0).state.textures[0];

    // The replay stops at its first draw, so the additive blending and second texture requested
    // later in that frame do not reach the device. A renderer that remembered them as sent would
    // leave them out of the next frame.
    mRenderer.GetDevice().FailDrawAfter(0);
    EXPECT_EQ(mRenderer.DrawFrame([&](Graphics& graphics) {
        graphics.FillRect(0, 0, 1, 1);
        graphics.DrawImage(mFirst);
        drawSecond(graphics);
    }),
              kFailure);

    const auto& frame = mRenderer.Record(drawSecond);
    ASSERT_EQ(frame.draws.size(), 1U);
    EXPECT_TRUE(IsAdditive(frame.draws[0]));
    EXPECT_EQ(frame.draws[0].state.textures[0], second);
    EXPECT_EQ(frame.draws[0].state.stride, sizeof(SVertex2D));
}

TEST_F(RenderTest, AFrameThatWasGivenUpDoesNotSpoilTheNext) {
    // This frame is never ended. If its picture leaked into the next one, the two would merge into
    // a draw of 4 primitives instead of 2.
    ASSERT_EQ(mRender.BeginFrame(), kOk);
    Graphics(mRender).DrawImage(mFirst);
    const auto& frame = mRenderer.Record([&](Graphics& graphics) { graphics.DrawImage(mFirst); });
    ASSERT_THAT(PrimitiveCounts(frame), ElementsAre(2));
    EXPECT_NE(frame.draws[0].state.textures[0], nullptr);
}

// Leaving the renderer's list and joining it again is all that it sees of a new buffer at a dead one's address.
TEST_F(RenderTest, ANewBufferAtADeadOnesAddressIsBoundAgain) {
    // Filled by the recording and read after it. The reservations use the vertex type and index
    // size of pictures, so they name the buffers that the picture is drawn from.
    Geometry used;
    const auto draw = [&](Graphics& graphics) {
        EXPECT_EQ(graphics.ReserveVertices(SVertex2D::kTypeId, 1, used), kOk);
        EXPECT_EQ(graphics.ReserveIndices(sizeof(std::uint16_t), 1, used), kOk);
        graphics.DrawImage(mFirst);
    };
    mRenderer.Record(draw);

    // Lost and reset while off the list, each Buffer keeps its address but gets a new device
    // buffer. Comparing addresses alone would make the renderer skip the binding.
    for (Buffer* buffer : {used.vertices.buffer, used.indices.buffer}) {
        mRender.UnregisterBuffer(buffer);
        ASSERT_EQ(buffer->OnDeviceLost(), kOk);
        ASSERT_EQ(buffer->OnDeviceReset(), kOk);
        mRender.RegisterBuffer(buffer);
    }

    const d3d::DeviceState rebound = mRenderer.Record(draw).draws.at(0).state;
    EXPECT_NE(rebound.vertices, nullptr);
    EXPECT_NE(rebound.indices, nullptr);
}

TEST_F(RenderTest, ACacheSpillsIntoOverflowBuffersThatLaterFramesReuse) {
    BufferDoubleCacheBase& cache = *mRender.GetVertexCache(SVertex2D::kTypeId);
    Reservation room;
    const auto reserve = [&](std::uint32_t count) {
        EXPECT_EQ(cache.Reserve(count, room), kOk);
        return std::pair(room.buffer, room.first);
    };
    // Reserving and ending both require an open frame.
    EXPECT_EQ(cache.Reserve(4, room), kFailure);
    EXPECT_EQ(cache.EndFrame(), kFailure);

    ASSERT_EQ(cache.BeginFrame(), kOk);
    EXPECT_EQ(cache.BeginFrame(), kFailure);
    // The main buffer holds 40960 vertices, so 4 remain. An overflow buffer holds 10240, which is
    // also the most that a request too big for the main buffer can ask for: 10241 fails.
    Buffer* main = reserve(40956).first;
    EXPECT_EQ(cache.Reserve(10241, room), kFailure);
    Buffer* overflow = reserve(10240).first;
    EXPECT_NE(overflow, main);
    // The main buffer is tried again even after a spill, and 40956 + 4 fills it exactly. With the
    // first overflow buffer full as well, the next 4 need a second one.
    EXPECT_EQ(reserve(4), std::pair(main, 40956U));
    Buffer* secondOverflow = reserve(4).first;
    // Refused while the frame is open, since its reservations still point into those buffers.
    EXPECT_EQ(cache.ReleaseOverflow(), kFailure);
    ASSERT_EQ(cache.EndFrame(), kOk);

    ASSERT_EQ(cache.BeginFrame(), kOk);
    // A new frame starts each buffer at 0 and takes the overflow buffers in the same order,
    // instead of creating more.
    EXPECT_EQ(reserve(40960), std::pair(main, 0U));
    EXPECT_EQ(reserve(10240), std::pair(overflow, 0U));
    EXPECT_EQ(reserve(1), std::pair(secondOverflow, 0U));
    ASSERT_EQ(cache.EndFrame(), kOk);
    EXPECT_EQ(cache.ReleaseOverflow(), kOk);
}

TEST_F(RenderTest, DrawsEveryPictureOfAFrameThatOutgrowsTheCaches) {
    // At four corners a picture this needs 48000 vertices, more than the main buffer's 40960. The
    // total is compared, not the number of draws, because a change of buffer splits the run.
    constexpr std::size_t kPictures = 12000;
    const auto& frame = mRenderer.Record([&](Graphics& graphics) {
        for (std::size_t i = 0; i < kPictures; ++i) {
            graphics.DrawImage(mFirst);
        }
    });
    EXPECT_EQ(frame.PrimitiveCount(), 2 * kPictures);
}

TEST(VertexDeclaration, BuildsTheDevicesFormatCodeFromItsElements) {
    EXPECT_EQ(GetVertexDeclaration(SVertex2D::kTypeId).GetFormatCode(), 0x41C2U);
    EXPECT_EQ(GetVertexDeclaration(SVertexGeom::kTypeId).GetFormatCode(), 0x42U);
    EXPECT_EQ(GetVertexDeclaration(SVertexRT::kTypeId).GetFormatCode(), 0x4102U);
    const VertexDeclaration twoSets(3, 40, {},
                                    {{"pos", 0, 12, VertexUsage::Position, 3},
                                     {"t", 12, 4, VertexUsage::TexCoord, 1},
                                     {"normal", 16, 12, VertexUsage::Normal, 3},
                                     {"uvw", 28, 12, VertexUsage::TexCoord, 3}});
    // Position gives 0x2, the normal 0x10 and two texture sets 0x200. Direct3D codes the size of
    // each set in two bits from bit 16 on: 3 for one component and 1 for three, so 3 + (1 << 2) =
    // 7 gives 0x70000. Sets are numbered in their own order, whatever stands between them.
    EXPECT_EQ(twoSets.GetFormatCode(), 0x70212U);
}

TEST(CommandBuffer, GrowsByHalfOrToTheNeedWithRoomToSpare) {
    CommandBuffer commands;
    std::vector<std::uint32_t> sizes;
    for (const std::size_t count : {4, 1026, 2000}) {
        commands.Write(std::string(count, 'x').data(), static_cast<std::uint32_t>(count));
        sizes.push_back(commands.Size());
    }
    // Size is the room allocated, not the bytes written. The first 4 bytes get 4 + 1024. At 1030
    // bytes in use, growing 1028 by half to 1542 is enough. At 3030 it is not, as half more gives
    // 2313, so the need plus 1024 is taken: 4054.
    EXPECT_THAT(sizes, ElementsAre(1028, 1542, 4054));
}

} // namespace
} // namespace render
