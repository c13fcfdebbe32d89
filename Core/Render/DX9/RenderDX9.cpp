// The device's life: creation, loss and reset, and the objects made on it.

#include "Core/Render/DX9/RenderDX9.h"

#include "Core/App/Window.h"
#include "Core/Base/Log.h"
#include "Core/Render/DX9/BufferImplDX9.h"
#include "Core/Render/DX9/StatusDX9.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/Shaders/DX9/BuiltInShaders.h"
#include "Core/Render/Shaders/DX9/ShaderImplDX9.h"
#include "Platform/Direct3D/Device.h"
#include "Platform/Direct3D/Direct3D.h"
#include "Platform/Win32/Clock.h"

namespace render {

namespace d3d = platform::d3d;

namespace {

constexpr std::uint32_t kLostSleepMilliseconds = 100;
constexpr std::uint32_t kRequiredVertexIndex = 0xFFFF;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

/// Runs a new object's Create and hands the object over if that succeeds.
template <class Object, class Base, class... Arguments>
LFResultEnum Finish(std::unique_ptr<Object> object, std::unique_ptr<Base>& result, const Arguments&... arguments) {
    // If Create fails, the new object is destroyed on return and the caller's pointer keeps what
    // it had.
    LF_TRY(object->Create(arguments...));
    result = std::move(object);
    return LFResultEnum::Ok;
}

void LogResetOutcome(d3d::Status status) {
    switch (status) {
    case d3d::Status::Ok:
        LF_LOG(u"\tD3D_OK\n");
        break;
    case d3d::Status::DeviceLost:
        LF_LOG(u"\tD3DERR_DEVICELOST\n");
        break;
    case d3d::Status::DriverInternalError:
        LF_LOG(u"\tD3DERR_DRIVERINTERNALERROR\n");
        break;
    case d3d::Status::OutOfVideoMemory:
        LF_LOG(u"\tD3DERR_OUTOFVIDEOMEMORY \n");
        break;
    default:
        break;
    }
}

} // namespace

RenderDX9::RenderDX9() {
    // Direct3D 9 sets the scissor rectangle back to the whole target whenever the render target
    // changes.
    mResendScissorOnTargetChange = true;
}

RenderDX9::~RenderDX9() {
    // This has to happen in this body: the device is a member of this class and is gone by the
    // time the base class's destructor runs.
    ReleaseDeviceObjects();
}

LFResultEnum RenderDX9::InitRender(app::Window& window, const RenderInitParam& param) {
    // The window and the screen mode come first because FillPresentParameters reads both. The
    // capabilities must be read before SetDefaultStates, which picks its filters by them. The base
    // class is initialised last, when the device is ready for use.
    mWindow = &window;
    TakeScreenMode(param);
    mDirect3D = d3d::Direct3DCreate9();
    LF_TRY(ResultOf(mDirect3D != nullptr));
    LF_TRY(FillPresentParameters());
    LF_TRY(CreateDevice());
    LF_TRY(ReadCapabilities());
    LF_TRY(ShowBlackBackBuffer());
    SetDefaultStates();
    return Render::InitRender(window, param);
}

LFResultEnum RenderDX9::PrepareSwitchScreenMode() {
    // Releases everything while the old mode still holds; SwitchScreenMode then takes the new size
    // and resets the device with it.
    LostDevice();
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SwitchScreenMode(const RenderInitParam& param) {
    TakeScreenMode(param);
    LF_TRY(SetBackBufferProjection(param));
    // If the reset fails, mLost stays true and CheckDevice tries again on a later call.
    return ResetDevice();
}

LFResultEnum RenderDX9::CreateTexture(std::unique_ptr<Texture>& texture) {
    LF_TRY(ResultOf(mDevice != nullptr));
    // The texture is handed over without a Create call, unlike shaders and buffers, which go
    // through Finish.
    texture = std::make_unique<TextureDX9>(*this, *mDevice);
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::CreateShaderImpl(std::string_view vertexText, std::string_view pixelText,
                                         std::unique_ptr<ShaderImpl>& shader) {
    return Finish(std::make_unique<ShaderImplDX9>(*this), shader, vertexText, pixelText);
}

LFResultEnum RenderDX9::CreateGeometryShader(std::unique_ptr<ShaderImpl>& shader) {
    return CreateShaderImpl(hlsl::kGeometryVertex, hlsl::kGeometryPixel, shader);
}

LFResultEnum RenderDX9::CreateTexturedMultShader(std::unique_ptr<ShaderImpl>& shader) {
    // Shares its vertex program with the tint shader; the two differ only in the pixel program.
    return CreateShaderImpl(hlsl::kTexturedVertex, hlsl::kMultiplyPixel, shader);
}

LFResultEnum RenderDX9::CreateTexturedTintShader(std::unique_ptr<ShaderImpl>& shader) {
    return CreateShaderImpl(hlsl::kTexturedVertex, hlsl::kTintPixel, shader);
}

LFResultEnum RenderDX9::CreateVertexBuffer(const VertexDeclaration& declaration, std::uint32_t count, bool dynamic,
                                           std::unique_ptr<VertexBufferImpl>& buffer) {
    LF_TRY(ResultOf(mDevice != nullptr));
    return Finish(std::make_unique<VertexBufferImplDX9>(*this, *mDevice), buffer, declaration, count, dynamic);
}

LFResultEnum RenderDX9::CreateIndexBuffer(std::uint32_t indexSize, std::uint32_t count, bool dynamic,
                                          std::unique_ptr<Buffer>& buffer) {
    LF_TRY(ResultOf(mDevice != nullptr));
    return Finish(std::make_unique<IndexBufferImplDX9>(*this, *mDevice), buffer, indexSize, count, dynamic);
}

// True only when the device is ready and nothing is waiting to be restored. Even a successful
// reset returns false, so the next call is the first that can return true.
bool RenderDX9::CheckDevice() {
    // A minimized window only pauses: nothing is released and the device is not asked.
    if (mWindow->IsWindowed() && mWindow->IsMinimized()) {
        return false;
    }
    // In full screen, losing the focus counts as a loss. The first call releases the objects;
    // later ones find mLost set and just sleep, so that a waiting loop does not keep a processor
    // busy.
    if (!mWindow->IsWindowed() && !mWindow->IsActive()) {
        if (mLost) {
            platform::win32::Sleep(kLostSleepMilliseconds);
        } else {
            LostDevice();
        }
        return false;
    }

    const d3d::Status level = mDevice->TestCooperativeLevel();
    // An Ok level is not enough on its own: after PrepareSwitchScreenMode or a failed restore the
    // device may be fine while its objects are still released.
    if (level == d3d::Status::Ok && !mLost) {
        return true;
    }
    // The test of mLost makes the release happen once per loss, not on every poll.
    if (!mLost && (level == d3d::Status::DeviceLost || level == d3d::Status::DeviceNotReset)) {
        LostDevice();
    }
    // While the device is lost a reset cannot succeed, so this only waits. Once it reports
    // DeviceNotReset, the reset is tried, and a failure is simply met again on the next call. With
    // other statuses nothing is done and the frame is skipped.
    if (level == d3d::Status::DeviceLost) {
        platform::win32::Sleep(kLostSleepMilliseconds);
    } else if (level == d3d::Status::DeviceNotReset || level == d3d::Status::Ok) {
        // Only a reset brings back what was released, whether or not the device itself needs one.
        IgnoreResult(ResetDevice());
    }
    return false;
}

void RenderDX9::TakeScreenMode(const RenderInitParam& param) {
    mSize = {param.width, param.height};
    mWindowed = param.windowed;
}

LFResultEnum RenderDX9::FillPresentParameters() {
    d3d::DisplayMode mode;
    // Asked anew for each creation and reset, since the desktop's format may have changed in
    // between.
    LF_TRY(ToResult(mDirect3D->GetAdapterDisplayMode(mode)));
    // A window takes over the desktop's format; full screen sets its own, and there the back
    // buffers can be flipped instead of copied.
    mPresentParameters = {.backBufferSize = mSize,
                          .backBufferFormat = mWindowed ? mode.format : d3d::Format::X8R8G8B8,
                          .swapEffect = mWindowed ? d3d::SwapEffect::Discard : d3d::SwapEffect::Flip,
                          .deviceWindow = mWindow->GetHandle(),
                          .windowed = mWindowed};
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::CreateDevice() {
    mDevice = mDirect3D->CreateDevice(d3d::VertexProcessing::Hardware, mPresentParameters);
    if (!mDevice) {
        // The fallback for devices that cannot process vertices in hardware. Only if this fails
        // too does initialisation fail.
        mDevice = mDirect3D->CreateDevice(d3d::VertexProcessing::Software, mPresentParameters);
    }
    return ResultOf(mDevice != nullptr);
}

LFResultEnum RenderDX9::ReadCapabilities() {
    const d3d::Caps caps = mDevice->GetDeviceCaps();
    LF_LOG(u"Max texture Width: %d\n") % caps.maxTextureWidth;
    LF_LOG(u"Max texture Height: %d\n") % caps.maxTextureHeight;
    if (caps.maxVertexIndex < kRequiredVertexIndex || !caps.scissorTest) {
        LF_LOG(u"The graphics device lacks 32-bit indices or the scissor test\n");
        return LFResultEnum::Failure;
    }
    mCapabilities = {.scissorTest = caps.scissorTest,
                     .anisotropicMinFilter = caps.anisotropicMinFilter,
                     .anisotropicMagFilter = caps.anisotropicMagFilter};
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::ShowBlackBackBuffer() {
    // A new or freshly reset device has its back buffer as render target, so this is the moment to
    // fetch it. The reference must be dropped before the next reset, which ReleaseDefaultPool
    // does.
    mBackBuffer = mDevice->GetRenderTarget();
    LF_TRY(ToResult(mDevice->SetViewport({.width = mSize.width, .height = mSize.height})));
    LF_TRY(ToResult(mDevice->Clear(d3d::kClearTarget | d3d::kClearDepth, kOpaqueBlack, 1.0f, 0)));
    // Presents at once, so that the screen is black until the first real frame.
    return ToResult(mDevice->Present());
}

void RenderDX9::SetDefaultStates() {
    using Sampler = d3d::SamplerStateType;
    // Anisotropic filtering is chosen separately for shrinking and enlarging, as a device may
    // offer just one of them. The mip filter stays linear because Direct3D 9 has no anisotropic
    // one.
    const auto best = [](bool anisotropic) {
        return anisotropic ? d3d::TextureFilter::Anisotropic : d3d::TextureFilter::Linear;
    };
    mDevice->SetSamplerState(0, Sampler::MinFilter, best(mCapabilities.anisotropicMinFilter));
    mDevice->SetSamplerState(0, Sampler::MagFilter, best(mCapabilities.anisotropicMagFilter));
    mDevice->SetSamplerState(0, Sampler::MipFilter, d3d::TextureFilter::Linear);
    // Coordinates outside 0 to 1 take the edge texel, so filtering at a border does not blend in
    // the opposite side.
    mDevice->SetSamplerState(0, Sampler::AddressU, d3d::TextureAddress::Clamp);
    mDevice->SetSamplerState(0, Sampler::AddressV, d3d::TextureAddress::Clamp);

    using State = d3d::RenderStateType;
    mDevice->SetRenderState(State::ColorVertex, false);
    mDevice->SetRenderState(State::AmbientMaterialSource, d3d::MaterialSource::Color1);
    mDevice->SetRenderState(State::SpecularMaterialSource, d3d::MaterialSource::Color2);
    // Triangles that run counter-clockwise on the target are dropped, so visible ones must run
    // clockwise.
    mDevice->SetRenderState(State::CullMode, d3d::Cull::CounterClockwise);
    // Alpha is blended apart from colour, and with both factors at One it adds up: 0.5 drawn over
    // 0.25 leaves 0.75, and the sum is capped at 1 in ordinary formats.
    mDevice->SetRenderState(State::SeparateAlphaBlendEnable, true);
    mDevice->SetRenderState(State::SrcBlendAlpha, d3d::Blend::One);
    mDevice->SetRenderState(State::DestBlendAlpha, d3d::Blend::One);
    // With no depth test, what is drawn later lies on top.
    mDevice->SetRenderState(State::ZEnable, false);
}

void RenderDX9::LostDevice() {
    LF_LOG(u"RenderDX9::LostDevice()\n");
    // Recorded commands name objects by address, so they are dropped before those objects lose
    // their device parts.
    DiscardCommands();
    ReleaseDefaultPool();
}

void RenderDX9::ReleaseDefaultPool() {
    // Set before anything is released and cleared only at the end of ResetDevice, so a failure
    // anywhere between leaves the renderer marked as lost.
    mLost = true;
    for (Buffer* buffer : Buffers()) {
        // A failure here must not keep the remaining objects from being released, because one
        // leftover is enough to make the reset fail.
        IgnoreResult(buffer->OnDeviceLost());
    }
    for (Texture* texture : Textures()) {
        IgnoreResult(texture->OnDeviceLost());
    }
    for (ShaderImpl* shader : ShaderImpls()) {
        IgnoreResult(shader->OnDeviceLost());
    }
    mBackBuffer.reset();
}

LFResultEnum RenderDX9::ResetDevice() {
    LF_LOG(u"RenderDX9::ResetDevice()\n");
    // A render target made since the loss, or left by a reset that failed halfway, would block every reset.
    ReleaseDefaultPool();
    LF_TRY(FillPresentParameters());
    const d3d::Status status = mDevice->Reset(mPresentParameters);
    LogResetOutcome(status);
    // On failure the objects stay released and mLost stays true, which is the state from which
    // CheckDevice tries again.
    LF_TRY(ToResult(status));
    LF_TRY(RestoreDefaultPool());
    // A black frame that cannot be shown does not undo the reset; the objects are back and the
    // states are set by then.
    IgnoreResult(InitDeviceState());
    mLost = false;
    return LFResultEnum::Ok;
}

// Stops at the first object that fails, leaving some restored and others not. The next ResetDevice
// evens this out by releasing them all before it starts over.
LFResultEnum RenderDX9::RestoreDefaultPool() {
    for (Buffer* buffer : Buffers()) {
        LF_TRY(buffer->OnDeviceReset());
    }
    for (Texture* texture : Textures()) {
        LF_TRY(texture->OnDeviceReset());
    }
    for (ShaderImpl* shader : ShaderImpls()) {
        LF_TRY(shader->OnDeviceReset());
    }
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::InitDeviceState() {
    LF_LOG(u"RenderDX9::InitDeviceState()\n");
    // The result is kept for the end instead of returned at once, so that the states below are set
    // in either case.
    const LFResultEnum shown = ShowBlackBackBuffer();
    // The reset has wiped the device's state whether or not that black frame could be shown.
    mInScene = false;
    SetDefaultStates();
    ResetState();
    return shown;
}

} // namespace render
