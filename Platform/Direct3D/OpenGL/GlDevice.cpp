/*
 * Turns the recorded Direct3D state into OpenGL calls at the moment of a clear or a draw. A draw
 * picks its program first, then sets the target, scissor, blending, depth and culling, and submits
 * the vertices last. Framebuffers hold their top row first while the window counts rows from the
 * bottom, so viewport, scissor, vertex positions and winding must all agree on which of the two is
 * the target. The helpers do not check the context; they rely on the caller having made it
 * current.
 */
#include "Platform/Direct3D/OpenGL/GlDevice.h"

#include "Platform/Direct3D/OpenGL/GlBuffer.h"
#include "Platform/Direct3D/OpenGL/GlShader.h"
#include "Platform/Direct3D/OpenGL/GlTexture.h"
#include "Platform/Direct3D/OpenGL/GlVertexFormat.h"

#include <algorithm>
#include <limits>

namespace platform::d3d {
namespace {

using RenderStates = StateTable<RenderStateType>;

/// By PrimitiveType.
constexpr GLenum kPrimitiveModes[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,
                                      GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};
/// By Blend.
constexpr GLenum kBlendFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

Rect RectOf(const Viewport& viewport) {
    return {static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.x + viewport.width),
            static_cast<int>(viewport.y + viewport.height)};
}

// Rectangles that do not overlap give a right edge left of the left one, or a bottom above the
// top, so sizes taken from the result need clamping.
Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void ApplyBlending(const RenderStates& states, const DrawHints& hints) {
    using Type = RenderStateType;
    const auto factor = [&states](RenderStateType type) { return kBlendFactors[states.Get<size_t>(type)]; };
    const bool separate = states.Get(Type::SeparateAlphaBlendEnable);
    SetEnabled(GL_BLEND, states.Get(Type::AlphaBlendEnable) && !hints.covers);
    // Without separate alpha blending the alpha channel takes the colour factors.
    glBlendFuncSeparate(factor(Type::SrcBlend), factor(Type::DestBlend),
                        factor(separate ? Type::SrcBlendAlpha : Type::SrcBlend),
                        factor(separate ? Type::DestBlendAlpha : Type::DestBlend));
}

void ApplyDepthAndCulling(const RenderStates& states) {
    SetEnabled(GL_DEPTH_TEST, states.Get(RenderStateType::ZEnable));
    glDepthMask(states.Get<GLboolean>(RenderStateType::ZWriteEnable));
    const auto cull = states.Get<Cull>(RenderStateType::CullMode);
    SetEnabled(GL_CULL_FACE, cull != Cull::None);
    // Front faces are those that run clockwise in Direct3D's picture; ApplyProgram sets
    // glFrontFace so that this holds for either row order.
    glCullFace(cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
}

// The buffer must not be null and must come from this kind of device, as the cast is unchecked.
GLuint NameOf(const Buffer* buffer) {
    return static_cast<const GlBuffer*>(buffer)->Name();
}

void Submit(const DrawCall& draw, const DeviceState& state) {
    // OpenGL attribute pointers refer to the buffer bound when they are set, so the vertices are
    // bound before the format is applied.
    glBindBuffer(GL_ARRAY_BUFFER, NameOf(state.vertices));
    ApplyVertexFormat(state.fvf, state.stride);
    const GLenum mode = kPrimitiveModes[static_cast<size_t>(draw.type)];
    const auto count = static_cast<GLsizei>(draw.ElementCount());
    if (!draw.indexed) {
        glDrawArrays(mode, static_cast<GLint>(draw.first), count);
        return;
    }
    // OpenGL wants a byte offset into the index buffer, passed as a pointer: first index 6 with
    // 2-byte indices gives 12.
    const uintptr_t offset = uintptr_t{draw.first} * IndexBytes(state.indexFormat);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, NameOf(state.indices));
    // The end of the range is inclusive: minVertex 10 with vertexRange 4 gives 10 to 13. A range
    // of 0 counts as 1, since otherwise the end would fall before the start, or wrap around when
    // minVertex is 0.
    glDrawRangeElements(mode, draw.minVertex, draw.minVertex + std::max(draw.vertexRange, 1U) - 1, count,
                        state.indexFormat == Format::Index16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(offset));
}

} // namespace

// The context must be current on entry, as the members create OpenGL objects. mContext is declared
// before them and so is destroyed after them, which their destructors need in order to delete
// those objects.
GlDevice::GlDevice(std::unique_ptr<GlContext> context, const PresentParameters& parameters)
    : Device(parameters), mContext(std::move(context)), mBackBuffer(*mContext),
      mVertexArray(*mContext, GlKind::VertexArray), mHasClipControl(epoxy_has_gl_extension("GL_ARB_clip_control")) {
    GLint maxTextureSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    mMaxTextureSide = static_cast<uint32_t>(maxTextureSide);
    for (GLuint unit = 0; unit < kSamplerCount; ++unit) {
        // A bound sampler object overrides the texture's own sampling parameters, so each unit
        // keeps its sampler for good and ApplySamplers changes just the parameters. The deque can
        // grow without moving its elements, which GlObject does not allow.
        glBindSampler(unit, mSamplers.emplace_back(*mContext, GlKind::Sampler).Name());
    }
    // A core context draws only with a vertex array bound; this one stays bound and is refilled
    // for each draw.
    glBindVertexArray(mVertexArray.Name());
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    mBackBuffer.Fit(parameters.backBufferSize);
}

Caps GlDevice::GetDeviceCaps() const {
    return {.maxTextureWidth = mMaxTextureSide,
            .maxTextureHeight = mMaxTextureSide,
            .maxVertexIndex = std::numeric_limits<uint32_t>::max(),
            .scissorTest = true};
}

Status GlDevice::TestCooperativeLevel() const {
    return mContext->MakeCurrent() ? Status::Ok : Status::DeviceLost;
}

Status GlDevice::DoReset() {
    if (!mContext->MakeCurrent()) {
        return Status::DeviceLost;
    }
    mBackBuffer.Fit(GetPresentParameters().backBufferSize);
    return TakeGlError();
}

std::unique_ptr<Texture> GlDevice::DoCreateTexture(const TextureDesc& desc) {
    if (!mContext->MakeCurrent()) {
        return nullptr;
    }
    auto texture = std::make_unique<GlTexture>(*this, *mContext, desc);
    return TakeGlError() == Status::Ok ? std::move(texture) : nullptr;
}

std::unique_ptr<Buffer> GlDevice::CreateBuffer(const BufferDesc& desc) {
    return mContext->MakeCurrent() ? std::make_unique<GlBuffer>(*this, *mContext, desc) : nullptr;
}

std::unique_ptr<Shader> GlDevice::CreateShader(const ShaderCode& code) {
    // The first shader gets number 1 and later ones count up from there.
    return std::make_unique<GlShader>(*this, *mContext, code, ++mShaderCount);
}

Status GlDevice::Clear(uint32_t flags, uint32_t color, float depth, uint32_t stencil) {
    if (!mContext->MakeCurrent()) {
        return Status::DeviceLost;
    }
    const DeviceState& state = GetState();
    ApplyTarget((flags & (kClearDepth | kClearStencil)) != 0);
    const Rect viewport = RectOf(state.viewport);
    const bool scissored = state.renderStates.Get(RenderStateType::ScissorTestEnable);
    // glClear ignores the viewport but obeys the scissor box, so the viewport is imposed as a
    // scissor. A 640x480 viewport on an 800x600 target therefore clears 640x480 pixels even with
    // the scissor test off in the Direct3D state. When the sizes match, no box is needed.
    ApplyScissor(scissored ? Intersect(viewport, state.scissorRect) : viewport,
                 scissored || Size{state.viewport.width, state.viewport.height} != GetRenderTargetSize());

    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255.0f; };
    const auto ifAsked = [flags](uint32_t flag, GLbitfield bit) { return (flags & flag) != 0 ? bit : 0; };
    // The colour is packed as alpha, red, green, blue from the top byte down: 0xFF336699 gives red
    // 0.2, green 0.4, blue 0.6 and alpha 1.
    glClearColor(channel(16), channel(8), channel(0), channel(24));
    glClearDepth(depth);
    glClearStencil(static_cast<GLint>(stencil));
    // glClear obeys the depth mask, so a draw that turned depth writes off would otherwise stop
    // the clear. The next draw sets the mask again from its own state.
    glDepthMask(GL_TRUE);
    glClear(ifAsked(kClearTarget, GL_COLOR_BUFFER_BIT) | ifAsked(kClearDepth, GL_DEPTH_BUFFER_BIT) |
            ifAsked(kClearStencil, GL_STENCIL_BUFFER_BIT));
    return Status::Ok;
}

Status GlDevice::DoDraw(const DrawCall& draw) {
    if (!mContext->MakeCurrent()) {
        return Status::DeviceLost;
    }
    const DeviceState& state = GetState();
    // A shader pair that does not link ends the draw before the target or any fixed state is
    // touched.
    if (!ApplyProgram(draw.hints)) {
        return Status::InvalidCall;
    }
    ApplyTarget(state.renderStates.Get(RenderStateType::ZEnable));
    ApplyScissor(state.scissorRect, state.renderStates.Get(RenderStateType::ScissorTestEnable));
    ApplyBlending(state.renderStates, draw.hints);
    ApplyDepthAndCulling(state.renderStates);
    Submit(draw, state);
    return Status::Ok;
}

Status GlDevice::Present() {
    if (!mContext->MakeCurrent()) {
        return Status::DeviceLost;
    }
    mBackBuffer.Present();
    return TakeGlError();
}

GlFramebuffer* GlDevice::CurrentFramebuffer() {
    const auto* const target = static_cast<const GlTexture*>(GetState().renderTarget);
    return target != nullptr ? target->GetFramebuffer() : mBackBuffer.GetFramebuffer();
}

void GlDevice::ApplyTarget(bool needsDepth) {
    GlFramebuffer* const framebuffer = CurrentFramebuffer();
    if (framebuffer != nullptr) {
        framebuffer->BindForDrawing(needsDepth);
    } else {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }
    // Where the driver can turn the window over, a pixel centre that lies exactly on a horizontal edge belongs to the
    // triangle below it, as it does in a texture.
    if (mHasClipControl) {
        // With clip control the vertex shader flips y for both kinds of target, and the upper-left
        // origin turns the window's picture upright again.
        glClipControl(framebuffer != nullptr ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
    const Viewport& viewport = GetState().viewport;
    const Rect rect = ToTargetRows(RectOf(viewport));
    glViewport(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    glDepthRange(viewport.minZ, viewport.maxZ);
}

// A framebuffer's rows already count from the top, so the rectangle passes unchanged. For the
// window, top and bottom are mirrored and swap roles: at height 480, rows 10 to 110 become 370 to
// 470, and `top` is then the lower edge that OpenGL takes as its y.
Rect GlDevice::ToTargetRows(const Rect& rect) {
    if (CurrentFramebuffer() != nullptr) {
        return rect;
    }
    const auto height = static_cast<int>(GetRenderTargetSize().height);
    return {rect.left, height - rect.bottom, rect.right, height - rect.top};
}

void GlDevice::ApplyScissor(const Rect& rect, bool enabled) {
    SetEnabled(GL_SCISSOR_TEST, enabled);
    if (enabled) {
        const Size size = GetRenderTargetSize();
        // A box wholly outside the target must become empty, as glScissor rejects negative sizes:
        // left 700 on a target 640 wide gives 640 - 700 = -60, clamped to 0.
        const Rect box = ToTargetRows(Intersect(rect, RectOf({.width = size.width, .height = size.height})));
        glScissor(box.left, box.top, std::max(box.right - box.left, 0), std::max(box.bottom - box.top, 0));
    }
}

// Both shaders must be set, as they are dereferenced without a check.
bool GlDevice::ApplyProgram(const DrawHints& hints) {
    const DeviceState& state = GetState();
    const auto& pixelShader = static_cast<const GlShader&>(*state.pixelShader);
    const GlProgram& program = static_cast<const GlShader&>(*state.vertexShader).ProgramWith(pixelShader);
    if (!program.IsLinked()) {
        return false;
    }
    const bool topRowFirst = mHasClipControl || CurrentFramebuffer() != nullptr;
    // Direct3D 9 puts pixel centres on whole coordinates, OpenGL on halves, so positions move half
    // a pixel right and down. Clip space is 2 units wide, so at a width of 640 a pixel is 2/640
    // and the shift is 1/640. The shift down is negative because y still points up when it is
    // added.
    program.Use(*this, {.shiftX = 1.0f / static_cast<float>(state.viewport.width),
                        .shiftY = -1.0f / static_cast<float>(state.viewport.height),
                        .scaleY = topRowFirst ? -1.0f : 1.0f});
    // Mirroring y reverses the winding, so the front face changes along with scaleY.
    glFrontFace(topRowFirst ? GL_CCW : GL_CW);
    ApplySamplers(pixelShader.GetCode().samplers.size(), hints);
    return true;
}

void GlDevice::ApplySamplers(size_t count, const DrawHints& hints) {
    for (GLuint unit = 0; unit < count; ++unit) {
        const auto* const texture = static_cast<const GlTexture*>(GetState().textures[unit]);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->Name() : 0);

        const StateTable<SamplerStateType>& states = GetState().samplers[unit];
        // At a texel's exact centre a linear filter returns that texel alone, so nearest gives the
        // same colour. The hint applies to unit 0 only.
        const bool needsNoFilter = unit == 0 && hints.samplesTexelCentres;
        const auto filter = [&states, needsNoFilter](SamplerStateType type) {
            return needsNoFilter || states.Get<TextureFilter>(type) == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        };
        const auto address = [&states](SamplerStateType type) {
            return states.Get<TextureAddress>(type) == TextureAddress::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        };
        const GLuint sampler = mSamplers[unit].Name();
        // Neither GL_NEAREST nor GL_LINEAR uses mipmaps, so a minified texture is read from its
        // base level.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter(SamplerStateType::MinFilter));
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter(SamplerStateType::MagFilter));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, address(SamplerStateType::AddressU));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, address(SamplerStateType::AddressV));
    }
}

} // namespace platform::d3d
