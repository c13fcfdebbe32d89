/*
 * Keeps the Direct3D state and checks calls before a subclass does the work in DoReset,
 * DoCreateTexture and DoDraw. The setters store bare pointers and values, and most of what a draw
 * needs is checked only when it is made. Adopt and Forget follow the resources: they count those
 * that are not static, which Reset refuses to run with, and Forget also clears every binding to a
 * dying one.
 */
#include "Platform/Direct3D/Device.h"

#include <algorithm>
#include <utility>

namespace platform::d3d {

Device::Device(const PresentParameters& parameters) : mParameters(parameters) {
    RestoreDefaults();
}

Status Device::Reset(const PresentParameters& parameters) {
    if (mDefaultPoolResources != 0) {
        return Status::InvalidCall;
    }
    // The parameters come first, because RestoreDefaults sizes the viewport and the scissor
    // rectangle from the new back buffer. The old state is already gone if DoReset then fails.
    mParameters = parameters;
    RestoreDefaults();
    return DoReset();
}

std::unique_ptr<Texture> Device::CreateTexture(const TextureDesc& desc) {
    const Caps caps = GetDeviceCaps();
    const auto [width, height] = desc.size;
    if (width == 0 || height == 0 || width > caps.maxTextureWidth || height > caps.maxTextureHeight) {
        return nullptr;
    }
    return DoCreateTexture(desc);
}

std::unique_ptr<Surface> Device::GetRenderTarget() {
    // A null texture stands for the back buffer, as it does in SelectTarget and
    // GetRenderTargetSize.
    return std::make_unique<Surface>(*this, mState.renderTarget);
}

std::unique_ptr<Surface> Device::GetSurfaceLevel(const Texture& texture) {
    return std::make_unique<Surface>(*this, &texture);
}

Status Device::SetRenderTarget(const Surface* surface) {
    if (surface == nullptr || surface->GetUsage() != Usage::RenderTarget) {
        return Status::InvalidCall;
    }
    SelectTarget(surface->GetTexture());
    return Status::Ok;
}

Status Device::SetViewport(const Viewport& viewport) {
    const Size target = GetRenderTargetSize();
    // Widened to 64 bits so that the sum cannot wrap: x = 4294967295 with width 2 gives 4294967297
    // and is refused, where 32 bits would give 1.
    if (uint64_t{viewport.x} + viewport.width > target.width ||
        uint64_t{viewport.y} + viewport.height > target.height) {
        return Status::InvalidCall;
    }
    mState.viewport = viewport;
    return Status::Ok;
}

Status Device::SetShaderConstantF(ShaderStage stage, uint32_t firstFloat, std::span<const float> values) {
    ConstantRegisters& registers = mConstants[static_cast<size_t>(stage)];
    // The whole range is checked before the copy, so a refused call changes no register. A range
    // that ends exactly at the last float is accepted.
    if (firstFloat + values.size() > registers.size()) {
        return Status::InvalidCall;
    }
    std::copy(values.begin(), values.end(), registers.begin() + firstFloat);
    return Status::Ok;
}

Status Device::SetTexture(uint32_t sampler, const Texture* texture) {
    if (sampler >= kSamplerCount) {
        return Status::InvalidCall;
    }
    // Null is accepted and leaves the sampler without a texture.
    mState.textures[sampler] = texture;
    return Status::Ok;
}

void Device::SetStreamSource(const Buffer* vertices, uint32_t stride) {
    mState.vertices = vertices;
    mState.stride = stride;
}

void Device::SetIndices(const Buffer* indices, Format format) {
    mState.indices = indices;
    mState.indexFormat = format;
}

Status Device::BeginScene() {
    // The flag ends up true either way, so a second BeginScene fails but leaves the scene open.
    // EndScene likewise leaves it closed.
    return std::exchange(mInScene, true) ? Status::InvalidCall : Status::Ok;
}

Status Device::EndScene() {
    return std::exchange(mInScene, false) ? Status::Ok : Status::InvalidCall;
}

Status Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
    return Draw({.type = type, .first = startVertex, .primitiveCount = primitiveCount});
}

Status Device::DrawIndexedPrimitive(PrimitiveType type, uint32_t minVertex, uint32_t vertexRange, uint32_t startIndex,
                                    uint32_t primitiveCount, DrawHints hints) {
    // Here `first` counts indices, while in DrawPrimitive it counts vertices; LiesWithinBuffers
    // tells them apart by `indexed`.
    return Draw({.type = type,
                 .first = startIndex,
                 .primitiveCount = primitiveCount,
                 .indexed = true,
                 .minVertex = minVertex,
                 .vertexRange = vertexRange,
                 .hints = hints});
}

Size Device::GetRenderTargetSize() const {
    return mState.renderTarget != nullptr ? mState.renderTarget->GetDesc().size : mParameters.backBufferSize;
}

void Device::Adopt(const Resource& resource) {
    if (resource.GetUsage() != Usage::Static) {
        ++mDefaultPoolResources;
    }
}

void Device::Forget(const Resource& resource) {
    if (resource.GetUsage() != Usage::Static) {
        --mDefaultPoolResources;
    }
    // Only the Resource part is left of the object, so its address is all that may be used.
    const void* const dying = &resource;
    const auto unbind = [dying](auto*& bound) {
        if (bound == dying) {
            bound = nullptr;
        }
    };
    unbind(mState.vertexShader);
    unbind(mState.pixelShader);
    unbind(mState.vertices);
    unbind(mState.indices);
    std::for_each(mState.textures.begin(), mState.textures.end(), unbind);
    // The target goes through SelectTarget and not unbind, because the viewport and the scissor
    // rectangle must return to the back buffer's size with it.
    if (mState.renderTarget == dying) {
        SelectTarget(nullptr);
    }
}

void Device::RestoreDefaults() {
    // Clearing comes first, as it would wipe out all that is set below. It also drops every
    // binding, those of static resources included.
    mState = {};
    mConstants = {};
    mInScene = false;
    SelectTarget(nullptr);
    SetRenderState(RenderStateType::ZEnable, true);
    SetRenderState(RenderStateType::ZWriteEnable, true);
    SetRenderState(RenderStateType::CullMode, Cull::CounterClockwise);
    SetRenderState(RenderStateType::SrcBlend, Blend::One);
    SetRenderState(RenderStateType::SrcBlendAlpha, Blend::One);
}

void Device::SelectTarget(const Texture* texture) {
    // Stored before the size is asked for, since GetRenderTargetSize reads it. A viewport set
    // earlier is lost, so SetViewport has to follow a change of target.
    mState.renderTarget = texture;
    const Size size = GetRenderTargetSize();
    mState.viewport = {.width = size.width, .height = size.height};
    mState.scissorRect = {.right = static_cast<int>(size.width), .bottom = static_cast<int>(size.height)};
}

Status Device::Draw(const DrawCall& draw) {
    const bool hasShaders = mState.vertexShader != nullptr && mState.pixelShader != nullptr;
    // An fvf of 0 means that no vertex format has been set. The buffers are checked here and not
    // when bound, because the range depends on the draw.
    if (!mInScene || !hasShaders || mState.fvf == 0 || !LiesWithinBuffers(draw)) {
        return Status::InvalidCall;
    }
    return DoDraw(draw);
}

bool Device::LiesWithinBuffers(const DrawCall& draw) const {
    const auto holds = [](const Buffer* buffer, uint64_t elements, uint32_t elementBytes) {
        // Content is what has been written to the buffer, and a missing buffer fails as well.
        return buffer != nullptr && elements * elementBytes <= buffer->Content().size();
    };
    // The end is one past the last element. With first 6, an element count of 6 and a stride of
    // 20, the vertex buffer must hold 12 * 20 = 240 bytes.
    const uint64_t end = draw.first + draw.ElementCount();
    if (!draw.indexed) {
        return holds(mState.vertices, end, mState.stride);
    }
    // The vertex range is the one the caller declares and is not worked out from the indices:
    // minVertex 4 and vertexRange 8 need 12 vertices.
    return holds(mState.indices, end, IndexBytes(mState.indexFormat)) &&
           holds(mState.vertices, uint64_t{draw.minVertex} + draw.vertexRange, mState.stride);
}

} // namespace platform::d3d
