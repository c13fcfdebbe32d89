// The device operations that the replay calls.

#include "Core/Render/DX9/RenderDX9.h"

#include "Core/Base/Log.h"
#include "Core/Render/Buffers/VertexRegistry.h"
#include "Core/Render/DX9/BufferImplDX9.h"
#include "Core/Render/DX9/DrawHintsDX9.h"
#include "Core/Render/DX9/StatusDX9.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/Shaders/DX9/ShaderImplDX9.h"
#include "Core/Render/Shaders/ShaderTextured.h"
#include "Platform/Direct3D/Device.h"

namespace render {

namespace d3d = platform::d3d;

namespace {

using State = d3d::RenderStateType;

// Clear masks its argument with these bits, so any other flag is dropped before the device sees
// it. The flags are cast, not translated, so the values of ClearFlags must match the device's own.
constexpr std::uint32_t kKnownClearFlags = d3d::kClearTarget | d3d::kClearDepth | d3d::kClearStencil;

// DoPresent looks a failed status up here for its log line. A status missing from the table gets
// only the general message.
constexpr std::pair<d3d::Status, std::u16string_view> kPresentFailures[] = {
    {d3d::Status::DeviceLost, u"\tD3DERR_DEVICELOST\n"},
    {d3d::Status::DriverInternalError, u"\tD3DERR_DRIVERINTERNALERROR\n"},
    {d3d::Status::InvalidCall, u"\tD3DERR_INVALIDCALL\n"},
    {d3d::Status::OutOfVideoMemory, u"\tD3DERR_OUTOFVIDEOMEMORY\n"},
    {d3d::Status::OutOfMemory, u"\tE_OUTOFMEMORY\n"},
};

// TriangleList has no case of its own: it shares the default with any value not listed.
d3d::PrimitiveType ToDeviceType(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::PointList:
        return d3d::PrimitiveType::PointList;
    case PrimitiveType::LineList:
        return d3d::PrimitiveType::LineList;
    case PrimitiveType::LineStrip:
        return d3d::PrimitiveType::LineStrip;
    case PrimitiveType::TriangleStrip:
        return d3d::PrimitiveType::TriangleStrip;
    case PrimitiveType::TriangleFan:
        return d3d::PrimitiveType::TriangleFan;
    default:
        return d3d::PrimitiveType::TriangleList;
    }
}

// SelectArg1 takes the texture's colour and alpha as they are and ignores the second argument,
// which is therefore left at its old value. Modulate multiplies both arguments, so it also needs
// the diffuse colour set as the second.
void SetTextureStage(d3d::Device& device, d3d::TextureOp operation) {
    using Stage = d3d::TextureStageStateType;
    device.SetTextureStageState(Stage::ColorOp, operation);
    device.SetTextureStageState(Stage::ColorArg1, d3d::TextureArg::Texture);
    device.SetTextureStageState(Stage::AlphaOp, operation);
    device.SetTextureStageState(Stage::AlphaArg1, d3d::TextureArg::Texture);
    if (operation == d3d::TextureOp::Modulate) {
        device.SetTextureStageState(Stage::ColorArg2, d3d::TextureArg::Diffuse);
        device.SetTextureStageState(Stage::AlphaArg2, d3d::TextureArg::Diffuse);
    }
}

// The source is weighted by its alpha and the target by `destination`. At a source alpha of 0.25,
// InvSrcAlpha keeps 0.75 of the target, while One keeps it whole, so the picture can only brighten
// it.
void EnableBlending(d3d::Device& device, d3d::Blend destination) {
    device.SetRenderState(State::AlphaBlendEnable, true);
    device.SetRenderState(State::SrcBlend, d3d::Blend::SrcAlpha);
    device.SetRenderState(State::DestBlend, destination);
    SetTextureStage(device, d3d::TextureOp::Modulate);
}

} // namespace

LFResultEnum RenderDX9::Clear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil) {
    return ToResult(
        mDevice->Clear(static_cast<std::uint32_t>(flags) & kKnownClearFlags, color.ToArgb(), depth, stencil));
}

LFResultEnum RenderDX9::BeginScene() {
    // A replay that failed halfway has left its scene open.
    if (mInScene) {
        // Direct3D 9 rejects a BeginScene inside an open scene, so the old one is ended first. Its
        // result is dropped because only the new scene matters here.
        IgnoreResult(EndScene());
    }
    LF_TRY(ToResult(mDevice->BeginScene()));
    // Set only after the device has agreed, so that a failed begin leaves no scene to be ended
    // later.
    mInScene = true;
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::EndScene() {
    // Cleared before the call and whatever it returns, so a failing EndScene is not tried again by
    // the next BeginScene.
    mInScene = false;
    return ToResult(mDevice->EndScene());
}

LFResultEnum RenderDX9::DoPresent() {
    const d3d::Status status = mDevice->Present();
    if (status == d3d::Status::Ok) {
        return LFResultEnum::Ok;
    }
    LF_LOG(u"mDevice->Present failed\n");
    for (const auto& [failure, line] : kPresentFailures) {
        if (failure == status) {
            LF_LOG(line);
        }
    }
    // The caller sees the same Failure for each cause; the status itself goes no further than the
    // log.
    return LFResultEnum::Failure;
}

// Null selects the back buffer. The cast is unchecked, so a target must be a TextureDX9.
LFResultEnum RenderDX9::SetRenderTarget(Texture* target) {
    return ToResult(mDevice->SetRenderTarget(target != nullptr ? static_cast<TextureDX9*>(target)->GetSurface()
                                                               : mBackBuffer.get()));
}

LFResultEnum RenderDX9::SetShader(ShaderImpl& shader) {
    const auto& shaderDX9 = static_cast<const ShaderImplDX9&>(shader);
    // The two built-in shaders are recognised by address. DrawIndexedPrimitive reads the flag, so
    // it has to follow each change of shader.
    mShadesPictures = &shader == GetTexturedMultShader().GetImpl() || &shader == GetTexturedTintShader().GetImpl();
    mDevice->SetVertexShader(shaderDX9.GetVertexShader());
    mDevice->SetPixelShader(shaderDX9.GetPixelShader());
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetVertexFormat(std::uint32_t typeId) {
    mDevice->SetFVF(VertexRegistry::Get().GetDeclaration(typeId).GetFormatCode());
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetStreamSource(VertexBufferImpl& buffer) {
    // The element size serves as the stride, the distance in bytes from one vertex to the next.
    mDevice->SetStreamSource(static_cast<VertexBufferImplDX9&>(buffer).GetDeviceBuffer(), buffer.GetElementSize());
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetIndices(Buffer& buffer) {
    const auto& indices = static_cast<const IndexBufferImplDX9&>(buffer);
    mDevice->SetIndices(indices.GetDeviceBuffer(), indices.GetFormat());
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetBlendMode(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
        // The blend factors are left alone, since they have no effect while blending is off and
        // EnableBlending sets both again.
        mDevice->SetRenderState(State::AlphaBlendEnable, false);
        SetTextureStage(*mDevice, d3d::TextureOp::SelectArg1);
        break;
    case BlendMode::AlphaBlend:
        EnableBlending(*mDevice, d3d::Blend::InvSrcAlpha);
        break;
    case BlendMode::Additive:
        EnableBlending(*mDevice, d3d::Blend::One);
        break;
    }
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetScissorEnable(bool enable) {
    // Without scissor support the request is skipped and still reported as Ok, so drawing goes on
    // unclipped instead of failing.
    if (mCapabilities.scissorTest) {
        mDevice->SetRenderState(State::ScissorTestEnable, enable);
    }
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetScissorRect(const DeviceRect& rect) {
    if (mCapabilities.scissorTest) {
        // The device takes edges instead of a size: x = 10 with a width of 20 becomes left 10 and
        // right 30.
        mDevice->SetScissorRect({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
    }
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::SetDepthState(bool enable, bool write) {
    mDevice->SetRenderState(State::ZEnable, enable);
    // With the depth test off, Direct3D 9 writes no depth either, so `write` matters only when
    // enabling, and each enabling sets it anew.
    if (enable) {
        mDevice->SetRenderState(State::ZWriteEnable, write);
    }
    return LFResultEnum::Ok;
}

LFResultEnum RenderDX9::DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t count) {
    return ToResult(mDevice->DrawPrimitive(ToDeviceType(type), startVertex, count));
}

// The index size is not needed here because SetIndices has already given the device the format.
// Hints are looked up only for triangle lists drawn with a built-in textured shader; other draws
// pass default hints.
LFResultEnum RenderDX9::DrawIndexedPrimitive(PrimitiveType type, std::uint32_t /*indexSize*/, std::uint32_t startIndex,
                                             std::uint32_t count, std::uint32_t minVertex, std::uint32_t vertexRange) {
    const bool drawsPictures = mShadesPictures && type == PrimitiveType::TriangleList;
    const d3d::DrawHints hints = drawsPictures ? FindDrawHints(*mDevice, startIndex, count) : d3d::DrawHints();
    return ToResult(
        mDevice->DrawIndexedPrimitive(ToDeviceType(type), minVertex, vertexRange, startIndex, count, hints));
}

} // namespace render
