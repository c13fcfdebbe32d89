/*
 * Checks which calls the device refuses, using a recording device in place of a real one. One test
 * narrows down what a draw may read, the other what must be released before a reset. The order of
 * the steps matters in both, since each check builds on the state left by the one before.
 */
#include "Tests/Support/RecordingDevice.h"

#include <gtest/gtest.h>

namespace platform::d3d {
namespace {

constexpr uint32_t kPositionOnly = 0x002;
// Three floats of four bytes, the position alone.
constexpr uint32_t kStride = 12;

class DeviceTest : public testing::Test {
protected:
    test::RecordingDevice mDevice{
        {.backBufferSize = {64, 64}}, test::RecordingDevice::kDefaultCaps, std::make_shared<test::RecordingDevice*>()};
};

TEST_F(DeviceTest, ADrawMayReadOnlyWhatWasWrittenToABufferThatStillLives) {
    const Shader vertexShader(mDevice, ShaderStage::Vertex);
    const Shader pixelShader(mDevice, ShaderStage::Pixel);
    auto vertices = mDevice.CreateBuffer({100 * kStride, Usage::Dynamic});
    mDevice.SetVertexShader(&vertexShader);
    mDevice.SetPixelShader(&pixelShader);
    mDevice.SetFVF(kPositionOnly);
    mDevice.SetStreamSource(vertices.get(), kStride);
    ASSERT_EQ(mDevice.BeginScene(), Status::Ok);
    const auto drawTriangleAt = [this](uint32_t first) {
        return mDevice.DrawPrimitive(PrimitiveType::TriangleList, first, 1);
    };

    ASSERT_FALSE(vertices->Lock().empty());
    // The buffer is still locked and nothing has been reported as written.
    EXPECT_EQ(drawTriangleAt(0), Status::InvalidCall);
    // Declares six of the 100 vertices written, so a triangle may start at 3 but not at 4, which
    // would need vertex 6.
    ASSERT_EQ(vertices->Unlock(6 * kStride), Status::Ok);
    EXPECT_EQ(drawTriangleAt(3), Status::Ok);
    EXPECT_EQ(drawTriangleAt(4), Status::InvalidCall);
    // Adding three to this start wraps round to 2 in 32 bits, which must not pass as a small
    // range.
    EXPECT_EQ(drawTriangleAt(0xFFFFFFFF), Status::InvalidCall);
    // No index buffer has been set.
    EXPECT_EQ(mDevice.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 3, 0, 1), Status::InvalidCall);
    // The buffer is still the stream source when it is destroyed, so the device must notice its
    // end.
    vertices.reset();
    EXPECT_EQ(drawTriangleAt(0), Status::InvalidCall);
}

TEST_F(DeviceTest, AResetNeedsTheDefaultPoolEmptyAndForgetsTheState) {
    const auto picture = mDevice.CreateTexture({.size = {4, 4}});
    auto target = mDevice.CreateTexture({.size = {4, 4}, .usage = Usage::RenderTarget});
    auto backBuffer = mDevice.GetRenderTarget();
    ASSERT_EQ(mDevice.SetTexture(0, picture.get()), Status::Ok);
    const PresentParameters larger{.backBufferSize = {128, 96}};

    // Refused twice, first for the render target and then for the back buffer still held. The
    // plain texture stays alive and does not stand in the way.
    EXPECT_EQ(mDevice.Reset(larger), Status::InvalidCall);
    target.reset();
    EXPECT_EQ(mDevice.Reset(larger), Status::InvalidCall);
    backBuffer.reset();
    EXPECT_EQ(mDevice.Reset(larger), Status::Ok);
    // The texture itself still exists, but its binding is gone, and the viewport has the new
    // height.
    EXPECT_EQ(mDevice.GetState().textures[0], nullptr);
    EXPECT_EQ(mDevice.GetState().viewport.height, 96U);
}

} // namespace
} // namespace platform::d3d
