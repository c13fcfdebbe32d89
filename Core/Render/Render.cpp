/*
 * Sets up and tears down the renderer's device objects, brackets frames and keeps the lists of
 * live buffers, textures and shaders. InitRender builds the shaders, the caches, the projection
 * and the state cache in that order, through virtual factories that need a working device.
 * BeginFrame and EndFrame open and close the caches around the draws and write scene marks into
 * the command buffer for the later replay. The Unregister methods strike a dying object from the
 * state that recording compares by address.
 */
#include "Core/Render/Render.h"

#include "Core/Base/Log.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/Buffers/IndexBuffer.h"
#include "Core/Render/Buffers/VertexRegistry.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Render/Shaders/ShaderImpl.h"
#include "Core/Render/Shaders/ShaderTextured.h"
#include "Core/Render/Texture.h"
#include "Core/Resource/ResourceManager.h"

namespace render {

namespace {

Render* gCurrent = nullptr;

/// Some ten times what the busiest frame of a level records, so that the buffer does not grow in one.
constexpr std::uint32_t kReservedCommandBytes = 64 * 1024;

template <class ShaderType>
LFResultEnum CreateBuiltIn(Render& render, LFResultEnum (Render::*factory)(std::unique_ptr<ShaderImpl>&),
                           std::unique_ptr<ShaderType>& shader) {
    std::unique_ptr<ShaderImpl> impl;
    LF_TRY((render.*factory)(impl));
    shader = std::make_unique<ShaderType>(render, std::move(impl));
    return shader->BindVariables();
}

template <class Index>
LFResultEnum CreateIndexCache(Render& render, std::unique_ptr<BufferDoubleCacheBase>& cache) {
    using Wrapper = IndexBuffer<Index>;
    return BufferDoubleCacheCreatorConcrete<Wrapper>().Create(render, Wrapper::DefaultCacheSizes(), cache);
}

/// Clears a pointer to an object that is going away.
template <class Held, class Object>
void Forget(Held*& pointer, const Object* object) {
    if (pointer == object) {
        pointer = nullptr;
    }
}

} // namespace

Render::Render() {
    gCurrent = this;
    mCommands.Resize(kReservedCommandBytes, base::MemoryStream::Content::Discard);
}

Render::~Render() {
    // The lists of registered objects must still exist here, because the caches and shaders strike
    // their device objects off them as they die. After a back end's own call this one finds
    // nothing left to delete.
    ReleaseDeviceObjects();
    Forget(gCurrent, this);
}

Render* Render::Current() {
    return gCurrent;
}

LFResultEnum Render::InitRender(app::Window& /*window*/, const RenderInitParam& param) {
    LF_TRY(CreateBuiltInShaders());
    LF_TRY(CreateCaches());
    LF_TRY(SetBackBufferProjection(param));
    mBackBufferMapping = param.mapping;
    // Copies mBackBufferMapping into both states, so it must come after the line that sets it.
    ResetState();
    return LFResultEnum::Ok;
}

LFResultEnum Render::CreateBuiltInShaders() {
    LF_TRY(CreateBuiltIn(*this, &Render::CreateGeometryShader, mGeometryShader));
    LF_TRY(CreateBuiltIn(*this, &Render::CreateTexturedMultShader, mTexturedMultShader));
    return CreateBuiltIn(*this, &Render::CreateTexturedTintShader, mTexturedTintShader);
}

LFResultEnum Render::CreateCaches() {
    const VertexRegistry& registry = VertexRegistry::Get();
    // The vector is indexed by type id, so a type that asks for no cache keeps a null slot instead
    // of moving later ones down.
    mVertexCaches.resize(registry.GetTypeCount());
    for (std::uint32_t typeId = 0; typeId < registry.GetTypeCount(); ++typeId) {
        const CacheSizes sizes = registry.GetDeclaration(typeId).GetCacheSizes();
        if (sizes.main != 0 || sizes.overflow != 0) {
            LF_TRY(registry.GetCacheCreator(typeId).Create(*this, sizes, mVertexCaches[typeId]));
        }
    }
    LF_TRY(CreateIndexCache<std::uint16_t>(*this, mIndexCache16));
    return CreateIndexCache<std::uint32_t>(*this, mIndexCache32);
}

void Render::ReleaseDeviceObjects() {
    mVertexCaches.clear();
    mIndexCache16.reset();
    mIndexCache32.reset();
    mGeometryShader.reset();
    mTexturedMultShader.reset();
    mTexturedTintShader.reset();
}

LFResultEnum Render::SetBackBufferProjection(const RenderInitParam& param) {
    if (param.useDefaultProjection) {
        return SetOrthoProjection(static_cast<float>(param.width), static_cast<float>(param.height), mProjection);
    }
    mProjection = param.projection;
    return LFResultEnum::Ok;
}

// For 800 by 600 the scales are 0.0025 and -1/300: x 0 goes to -1 and 800 to 1, y 0 goes to 1 and
// 600 to -1. The negative y scale makes y grow downwards. Neither size may be 0, as both are
// divisors.
LFResultEnum Render::SetOrthoProjection(float width, float height, math::Matrix4& projection) const {
    projection.SetIdentity();
    projection.SetScale({2.0f / width, -2.0f / height, 1.0f});
    projection.SetTranslation({-1.0f, 1.0f, 0.0f});
    return LFResultEnum::Ok;
}

// The offset moves the position but not the size, and the casts cut fractions off towards zero.
// With scaleX 1.5 and offsetX 10, x 5 becomes 17 and width 5 becomes 7.
DeviceRect Render::ScaleRect(const math::Rect& rect) const {
    const TargetMapping& mapping = mRequested.mapping;
    return {.x = static_cast<std::int32_t>(rect.x * mapping.scaleX + mapping.offsetX),
            .y = static_cast<std::int32_t>(rect.y * mapping.scaleY + mapping.offsetY),
            .width = static_cast<std::int32_t>(rect.width * mapping.scaleX),
            .height = static_cast<std::int32_t>(rect.height * mapping.scaleY)};
}

LFResultEnum Render::LoadImage(std::u16string_view name, file::ImageContainer* container, std::unique_ptr<Image>& image,
                               base::ImageInfo* info) {
    // The container's path is part of the key, which keeps layers of the same name apart when
    // their containers have different paths.
    std::u16string key = container != nullptr ? container->GetPath() : std::u16string();
    key += name;
    const auto texture = resource::ResourceManager::Instance().Get<resource::ResourceTexture>(key);
    if (!texture) {
        LF_LOG(u"Cannot load the picture '%s': the resource manager hands out no texture\n") % key;
        return LFResultEnum::Failure;
    }
    LF_TRY(texture->LoadFrom(*this, container, name));
    image = std::make_unique<Image>();
    image->SetResource(texture);
    if (info != nullptr) {
        info->Assign(*texture);
    }
    return LFResultEnum::Ok;
}

LFResultEnum Render::CreateRenderTargetImage(std::uint32_t width, std::uint32_t height,
                                             std::unique_ptr<RenderTargetImage>& image, TargetProjection projection) {
    std::unique_ptr<Texture> texture;
    LF_TRY(CreateTexture(texture));
    LF_TRY(texture->CreateRenderTarget(width, height));
    image = std::make_unique<RenderTargetImage>(*this, std::move(texture));
    if (projection == TargetProjection::Own) {
        math::Matrix4 ortho;
        LF_TRY(SetOrthoProjection(static_cast<float>(width), static_cast<float>(height), ortho));
        image->SetProjection(ortho);
    }
    return LFResultEnum::Ok;
}

bool Render::IsDeviceReady() {
    if (CheckDevice()) {
        return true;
    }
    DiscardCommands();
    return false;
}

/// Visits them all whatever happens, so that one failure does not leave the others in the wrong frame.
template <class Action>
LFResultEnum Render::ForEachCache(Action action) {
    bool succeeded = true;
    for (const auto& cache : mVertexCaches) {
        // The &= operator evaluates its right side even after a failure, which && would not. A
        // null slot counts as a success.
        succeeded &= cache == nullptr || Succeeded(action(*cache));
    }
    succeeded &= Succeeded(action(*mIndexCache16));
    succeeded &= Succeeded(action(*mIndexCache32));
    return ResultOf(succeeded);
}

LFResultEnum Render::BeginFrame() {
    // A frame that was given up halfway would otherwise keep the caches open for ever.
    if (mInFrame) {
        IgnoreResult(EndFrame());
        DiscardCommands();
    }
    // Set before anything can fail, so that a frame that fails to open is still closed by EndFrame
    // or by the next BeginFrame.
    mInFrame = true;
    LF_TRY(mCommands.Put(RenderCommand::BeginScene));
    return ForEachCache([](BufferDoubleCacheBase& cache) { return cache.BeginFrame(); });
}

// mInFrame is cleared first, so a failure also ends the frame. The last merged draw may still be
// waiting in mBatch and has to be flushed before EndScene is recorded.
LFResultEnum Render::EndFrame() {
    mInFrame = false;
    if (Failed(ForEachCache([](BufferDoubleCacheBase& cache) { return cache.EndFrame(); }))) {
        DiscardCommands();
        return LFResultEnum::Failure;
    }
    LF_TRY(FlushBatch());
    return mCommands.Put(RenderCommand::EndScene);
}

LFResultEnum Render::Present() {
    return mCommands.Put(RenderCommand::Present);
}

void Render::RegisterBuffer(Buffer* buffer) {
    mBuffers.push_back(buffer);
}

void Render::UnregisterBuffer(Buffer* buffer) {
    std::erase(mBuffers, buffer);
    for (RenderState* state : {&mApplied, &mRequested}) {
        Forget(state->vertexBuffer, buffer);
        Forget(state->indexBuffer, buffer);
    }
    // SetState skips the block it was given last. Without this, the same block would not be
    // compared again and the cleared pointers would stay null.
    mLastBlock = nullptr;
}

void Render::RegisterTexture(Texture* texture) {
    mTextures.push_back(texture);
}

void Render::UnregisterTexture(Texture* texture) {
    std::erase(mTextures, texture);
    for (ShaderImpl* shader : mShaderImpls) {
        shader->ForgetTexture(*texture);
    }
    if (mRequested.target == texture) {
        SetTargetState(nullptr, mBackBufferMapping);
    }
    if (mRecordedTarget == texture) {
        mRecordedTarget = nullptr;
        // With both pointers null ApplyTarget would see no change and send nothing, although the
        // last target command named the dead texture. Invalidating forces the next target out.
        InvalidateState();
    }
}

void Render::RegisterShaderImpl(ShaderImpl* shader) {
    mShaderImpls.push_back(shader);
}

void Render::UnregisterShaderImpl(ShaderImpl* shader) {
    std::erase(mShaderImpls, shader);
    // ApplyShader calls OnUnbind on the applied shader, which must not be one that is gone.
    Forget(mApplied.shader, shader);
    Forget(mRequested.shader, shader);
    mLastBlock = nullptr;
}

} // namespace render
