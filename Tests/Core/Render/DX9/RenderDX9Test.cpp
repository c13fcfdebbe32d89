/*
 * Runs the renderer on a recording Direct3D 9 device and checks how it gets over lost devices,
 * failed calls and mode switches, and how it batches, uploads and hints its draws. The fixture's
 * scene draws a picture into a render target and that target onto the screen. A pass is one call
 * of IsDeviceReady, which releases, sleeps or resets as a side effect. Tests alter the device or
 * desktop, run passes, compare the log and the slept time, then draw the scene again.
 */
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/App/Window.h"
#include "Core/Render/Buffers/Vertices.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Render/Shaders/ShaderImpl.h"
#include "Core/Render/Shaders/ShaderTextured.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ManualClock.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace render {
namespace {

namespace d3d = platform::d3d;
using d3d::Status;
using testing::HasSubstr;

constexpr double kSleepSeconds = 0.1;
const std::string kLostLine = "RenderDX9::LostDevice()\n";
const std::string kResetLine = "RenderDX9::ResetDevice()\n";
// Must stay below kResetLine, because globals of one file are initialised in the order of their
// definitions. A failed reset gets no InitDeviceState line.
const std::string kGoodResetLines = kResetLine + "\tD3D_OK\nRenderDX9::InitDeviceState()\n";

/// Its scene uses something of every kind that a reset takes away.
class RenderDX9Test : public testing::Test {
protected:
    void SetUp() override {
        mTarget = MakeTarget();
        ExpectSceneDraws();
        mLog.Clear();
    }

    Render& GetRender() const { return mRenderer.GetRender(); }
    test::RecordingDevice& GetDevice() const { return mRenderer.GetDevice(); }

    std::unique_ptr<RenderTargetImage> MakeTarget() {
        std::unique_ptr<RenderTargetImage> target;
        EXPECT_EQ(GetRender().CreateRenderTargetImage(64, 32, target, Render::TargetProjection::Own), LFResultEnum::Ok);
        return target;
    }

    // The temporary Graphics ends with its statement, so the picture goes into the target before
    // the target goes to the screen. ExpectSceneDraws relies on that order.
    LFResultEnum DrawScene() {
        return mRenderer.DrawFrame([this](Graphics& screen) {
            Graphics(*mTarget).DrawImage(mImage);
            screen.DrawImage(*mTarget);
        });
    }

    // Judges a frame by its last two draws; a null render target means the back buffer. States, a
    // sampler and a shader constant are looked at too, because a Direct3D 9 reset loses them along
    // with the render targets.
    void ExpectSceneDraws() {
        ASSERT_EQ(DrawScene(), LFResultEnum::Ok);
        const auto& draws = GetDevice().LastFrame().draws;
        ASSERT_GE(draws.size(), 2U);
        const d3d::DeviceState& onTarget = draws[draws.size() - 2].state;
        const d3d::DeviceState& onScreen = draws.back().state;
        EXPECT_NE(onTarget.renderTarget, nullptr);
        EXPECT_NE(onTarget.textures[0], nullptr);
        EXPECT_EQ(onScreen.renderTarget, nullptr);
        EXPECT_EQ(onScreen.textures[0], onTarget.renderTarget);
        EXPECT_TRUE(onScreen.renderStates.Get(d3d::RenderStateType::AlphaBlendEnable));
        EXPECT_FALSE(onScreen.renderStates.Get(d3d::RenderStateType::ZEnable));
        EXPECT_EQ(onScreen.samplers[0].Get<d3d::TextureAddress>(d3d::SamplerStateType::AddressU),
                  d3d::TextureAddress::Clamp);
        // The first constant scales x so that the viewport's width spans the 2 units of clip
        // space: a width of 640 would give 2 / 640 = 0.003125.
        EXPECT_FLOAT_EQ(GetDevice().GetConstants(d3d::ShaderStage::Vertex)[0], 2.0f / onScreen.viewport.width);
    }

    // A pass that resets the device successfully also answers false, which is why the tests expect
    // one more skipped pass after AllowReset.
    void ExpectSkipped(int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            EXPECT_FALSE(GetRender().IsDeviceReady());
        }
    }

    LFResultEnum SwitchToFullScreen() {
        RenderInitParam param;
        param.width = 1920;
        param.height = 1080;
        param.windowed = false;
        LF_TRY(GetRender().PrepareSwitchScreenMode());
        LF_TRY(mRenderer.GetWindow().Get().SwitchWindowMode({1920, 1080}, false));
        return GetRender().SwitchScreenMode(param);
    }

    void OnDesktop(void (test::VirtualDesktop::*action)(bool), bool value) {
        (mRenderer.GetWindow().GetDesktop().*action)(value);
        mRenderer.GetWindow().TakeMessages();
    }

    // The order of these members matters: clock and log exist before the renderer and outlive it,
    // and mImage is made by mRenderer in its initialiser.
    test::ManualClock mClock;
    test::LogCapture mLog;
    test::TestRenderer mRenderer;
    Image mImage = mRenderer.MakeImage({8, 8});
    std::unique_ptr<RenderTargetImage> mTarget;
};

TEST_F(RenderDX9Test, ALostDeviceIsReleasedOnceAndDrawsAgainAfterItsReset) {
    // This counts the textures created so far, not those alive, so replacing the lost target
    // raises it by one.
    const std::size_t textures = GetDevice().TextureCount();
    GetDevice().Lose();
    ExpectSkipped(3);
    EXPECT_EQ(mLog.Text(), kLostLine);
    EXPECT_DOUBLE_EQ(mClock.GetSleptSeconds(), 3 * kSleepSeconds);

    GetDevice().AllowReset();
    ExpectSkipped(1);
    EXPECT_EQ(mLog.Text(), kLostLine + kGoodResetLines);
    EXPECT_EQ(GetDevice().TextureCount(), textures + 1) << "only the render target is made again";
    ExpectSceneDraws();
}

TEST_F(RenderDX9Test, ADeviceThatWasLostUnnoticedIsStillReleasedBeforeItsReset) {
    // Without a call of Lose, no earlier pass has had a chance to release anything, so this single
    // pass must release first and then reset.
    GetDevice().AllowReset();
    ExpectSkipped(1);
    EXPECT_EQ(mLog.Text(), kLostLine + kGoodResetLines);
    ExpectSceneDraws();
}

TEST_F(RenderDX9Test, ARenderTargetMadeWhileTheDeviceIsLostDoesNotBlockTheReset) {
    GetDevice().Lose();
    ExpectSkipped(1);
    mTarget = MakeTarget();
    GetDevice().AllowReset();
    ExpectSkipped(1);
    ExpectSceneDraws();
}

// The release is done before the loop, so a failing pass logs the reset and its status but no
// second LostDevice line. A status without a text, such as InvalidCall, leaves the reset line
// alone. After four failures the fifth pass succeeds.
TEST_F(RenderDX9Test, AFailedResetIsLoggedAndTriedAgain) {
    GetDevice().Lose();
    ExpectSkipped(1);
    GetDevice().AllowReset();
    const std::pair<Status, const char*> cases[] = {{Status::OutOfVideoMemory, "\tD3DERR_OUTOFVIDEOMEMORY \n"},
                                                    {Status::DriverInternalError, "\tD3DERR_DRIVERINTERNALERROR\n"},
                                                    {Status::DeviceLost, "\tD3DERR_DEVICELOST\n"},
                                                    {Status::InvalidCall, ""}};
    for (const auto& [status, line] : cases) {
        mLog.Clear();
        GetDevice().FailNextReset(status);
        ExpectSkipped(1);
        EXPECT_EQ(mLog.Text(), kResetLine + line);
    }
    ExpectSkipped(1);
    ExpectSceneDraws();
}

TEST_F(RenderDX9Test, AMinimisedWindowSkipsFramesWithoutSleepingOrReleasing) {
    OnDesktop(&test::VirtualDesktop::SetMinimized, true);
    ExpectSkipped(2);
    OnDesktop(&test::VirtualDesktop::SetMinimized, false);
    ExpectSceneDraws();
    EXPECT_EQ(mClock.GetSleptSeconds(), 0);
    EXPECT_EQ(mLog.Text(), "");
}

// Nothing calls Lose here: losing the focus in full screen is enough to have the device released,
// and it must then be reset even though it was not lost.
TEST_F(RenderDX9Test, AFullScreenDeviceReleasedWhileInactiveIsResetBeforeItDraws) {
    ASSERT_EQ(SwitchToFullScreen(), LFResultEnum::Ok);
    EXPECT_EQ(GetDevice().GetPresentParameters().backBufferSize, (d3d::Size{1920, 1080}));
    ExpectSceneDraws();

    mLog.Clear();
    OnDesktop(&test::VirtualDesktop::SetFocused, false);
    ExpectSkipped(3);
    // Three passes but two sleeps: one of them does not wait, whereas a lost device sleeps in all
    // three.
    EXPECT_DOUBLE_EQ(mClock.GetSleptSeconds(), 2 * kSleepSeconds);
    OnDesktop(&test::VirtualDesktop::SetFocused, true);
    ExpectSkipped(1);
    EXPECT_EQ(mLog.Text(), kLostLine + kGoodResetLines);
    ExpectSceneDraws();
}

TEST_F(RenderDX9Test, ASwitchWhoseResetFailsIsCompletedByALaterPass) {
    GetDevice().FailNextReset(Status::OutOfVideoMemory);
    EXPECT_EQ(SwitchToFullScreen(), LFResultEnum::Failure);
    ExpectSkipped(1);
    ExpectSceneDraws();
}

TEST_F(RenderDX9Test, AFailedPresentIsLoggedWithItsCode) {
    const std::pair<Status, const char*> cases[] = {{Status::DeviceLost, "\tD3DERR_DEVICELOST\n"},
                                                    {Status::OutOfMemory, "\tE_OUTOFMEMORY\n"},
                                                    {Status::NotAvailable, ""}};
    for (const auto& [status, line] : cases) {
        mLog.Clear();
        GetDevice().FailNextPresent(status);
        EXPECT_EQ(DrawScene(), LFResultEnum::Failure);
        EXPECT_EQ(mLog.Text(), std::string("mDevice->Present failed\n") + line);
    }
}

// The scene's first draw goes into the render target, so the failure strikes away from the back
// buffer. The next frame must not inherit that: its last clear has to go to the screen, hence the
// null target.
TEST_F(RenderDX9Test, AFrameThatFailsHalfwayLeavesTheNextOneWhole) {
    GetDevice().FailDrawAfter(0);
    EXPECT_EQ(DrawScene(), LFResultEnum::Failure);
    ExpectSceneDraws();
    EXPECT_EQ(GetDevice().LastFrame().clears.back().target, nullptr);
}

TEST_F(RenderDX9Test, PicturesOfOneTextureShareADrawAndOnlyTheirVerticesAreUploaded) {
    const Image other = mRenderer.MakeImage({8, 8});
    const test::RecordedFrame& frame = mRenderer.Record([&](Graphics& graphics) {
        graphics.DrawImage(mImage);
        graphics.DrawImage(mImage);
        graphics.DrawImage(other);
    });
    ASSERT_EQ(frame.draws.size(), 2U);
    EXPECT_EQ(frame.draws[0].call.primitiveCount, 4U);
    EXPECT_NE(frame.draws[0].state.textures[0], frame.draws[1].state.textures[0]);
    // Three pictures of 4 vertices and 6 sixteen-bit indices each; uploading more of the buffers
    // than was filled would raise the sum.
    EXPECT_EQ(frame.uploadedBufferBytes, 3 * (4 * sizeof(SVertex2D) + 6 * sizeof(std::uint16_t)));
}

// The hints say, in this order, that filtering and that blending may be skipped. Filtering is
// needless while texels fall exactly on pixels, as after a move by (1350, 750), but not after one
// by 0.01 or when doubled. Blending is needed for the additive mode and for a single texel of
// alpha 0xFE.
TEST_F(RenderDX9Test, TheDeviceIsToldToSkipFilteringAndBlendingOnlyWhereThatChangesNoPixel) {
    test::Picture withHole(8, 8);
    withHole.At(7, 7) = 0xFE000000;
    const Image translucent = mRenderer.MakeImage(withHole);
    const struct {
        const char* name;
        test::TestRenderer::Drawing draw;
        d3d::DrawHints expected;
    } cases[] = {
        {"whole", [&](Graphics& g) { g.DrawImage(mImage).Translate2D(1350, 750); }, {true, true}},
        {"part", [&](Graphics& g) { g.DrawImageRect(mImage, 1, 2, 3, 4); }, {true, true}},
        {"between", [&](Graphics& g) { g.DrawImage(mImage).Translate2D(3, 0.01f); }, {false, true}},
        {"doubled", [&](Graphics& g) { g.DrawImage(mImage).Transform2D().Scale(2, 1); }, {false, true}},
        {"translucent", [&](Graphics& g) { g.DrawImage(translucent); }, {true, false}},
        {"additive",
         [&](Graphics& g) {
             g.SetBlendMode(BlendMode::Additive);
             g.DrawImage(mImage);
         },
         {true, false}},
        {"spoilt by the last of a batch",
         [&](Graphics& g) {
             // Alone this picture would allow both hints. The next one joins its draw and takes
             // both away, with half a pixel of offset and an alpha of 0.99.
             g.DrawImage(mImage);
             g.SetColor({1, 1, 1, 0.99f});
             g.DrawImage(mImage).Translate2D(0.5f, 0);
         },
         {false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mRenderer.Record(c.draw).draws.at(0).call.hints, c.expected) << c.name;
    }
}

// Each image dies at the end of its turn, so the next texture may get the same address. A renderer
// that took an equal pointer for an unchanged binding would keep the old one; the differing widths
// reveal that.
TEST_F(RenderDX9Test, ANewTextureIsBoundEvenAtTheAddressOfADeletedOne) {
    for (std::uint32_t side = 1; side <= 8; ++side) {
        const Image image = mRenderer.MakeImage({static_cast<int>(side), 1});
        const d3d::Texture* const bound =
            mRenderer.Record([&](Graphics& graphics) { graphics.DrawImage(image); }).draws.at(0).state.textures[0];
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->GetDesc().size.width, side);
    }
}

TEST_F(RenderDX9Test, AShaderThatIsMissingOrWrongFailsToLoadAndTheLogSaysWhy) {
    const test::ContentFolder content;
    const auto shader = resource::ResourceManager::Instance().Get<Shader>(u"fx");
    shader->SetRender(GetRender());
    EXPECT_EQ(shader->Load(), LFResultEnum::Failure);
    EXPECT_THAT(mLog.Text(), HasSubstr("fxPS.hlsl"));

    content.Write("fxVS.hlsl", "float4 vertex_shader(float4 p : POSITION) : POSITION { return p; }");
    content.Write("fxPS.hlsl", "float4 pixel_shader() : COLOR { return misspelt; }");
    EXPECT_EQ(shader->Load(), LFResultEnum::Failure);
    EXPECT_THAT(mLog.Text(), HasSubstr("misspelt"));
    EXPECT_EQ(shader->GetImpl(), nullptr);

    content.Write("fxPS.hlsl", "float4 pixel_shader() : COLOR { [sideways] if (true) { return 1; } return 0; }");
    EXPECT_EQ(shader->Load(), LFResultEnum::Ok);
    EXPECT_THAT(mLog.Text(), HasSubstr("WARNING"));
    // The vertex shader written above declares no constants, so the projection has nowhere to go,
    // and the draw must go through all the same.
    const auto drawWithIt = [&](Graphics& graphics) {
        graphics.SetShader(&*shader);
        graphics.DrawImage(mImage);
    };
    EXPECT_EQ(mRenderer.Record(drawWithIt).draws.size(), 1U) << "a shader need not have the projection";
}

// Each case reduces a fresh set of default options. Software vertex processing takes over from
// missing hardware, but without either the start fails. A largest vertex index of 0xFFFE is
// refused, one short of what 16-bit indices can reach, and so is a device without the scissor
// test.
TEST(RenderDX9StartTest, ItFallsBackOnTheProcessorAndRefusesADeviceThatLacksWhatItNeeds) {
    using Options = test::RecordingDriver::Options;
    const struct {
        void (*cripple)(Options&);
        LFResultEnum expected;
    } cases[] = {
        {[](Options& o) { o.hardwareVertexProcessing = false; }, LFResultEnum::Ok},
        {[](Options& o) { o.hardwareVertexProcessing = o.softwareVertexProcessing = false; }, LFResultEnum::Failure},
        {[](Options& o) { o.caps.maxVertexIndex = 0xFFFE; }, LFResultEnum::Failure},
        {[](Options& o) { o.caps.scissorTest = false; }, LFResultEnum::Failure},
    };
    const test::TestWindow window({64, 64}, test::VirtualDesktop::Surface::None);
    RenderInitParam param;
    param.width = param.height = 64;
    for (const auto& c : cases) {
        Options options;
        c.cripple(options);
        // InitRender is not handed the driver, so it has to exist before the call; the temporary
        // renderer is destroyed before it.
        const test::RecordingDriver driver(options);
        EXPECT_EQ(RenderDX9().InitRender(window.Get(), param), c.expected) << "case " << &c - cases;
    }
}

} // namespace
} // namespace render
