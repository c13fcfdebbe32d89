#pragma once

// The device-independent renderer. A frame is data: draws and state changes are recorded into a command buffer, with
// redundant state dropped and neighbouring draws merged, and reach the device only in ReplayCommands. A frame runs
//     IsDeviceReady, BeginFrame, draws through Graphics, EndFrame, Present, ReplayCommands.
// The renderer owns the built-in shaders and the buffer caches. Textures, buffers and shader implementations belong
// to whoever made them; they must outlive the replay of a frame that uses them, and die before the renderer.

#include "Core/Base/Math/Matrix4.h"
#include "Core/Base/Result.h"
#include "Core/Render/Color.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/RenderInitParam.h"
#include "Core/Render/RenderState.h"
#include "Core/Render/RenderTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {
class Window;
}
namespace base {
struct ImageInfo;
}
namespace file {
class ImageContainer;
}

namespace render {

class BufferDoubleCacheBase;
class Image;
class RenderTargetImage;
class Shader;
class ShaderTextured;
class VertexDeclaration;

class Render {
public:
    /// Whether a new render target gets a projection of one unit per pixel, or is given one by the caller.
    enum class TargetProjection { Own, SetByCaller };

    struct Capabilities {
        bool scissorTest = false;
        bool anisotropicMinFilter = false;
        bool anisotropicMagFilter = false;
    };

    virtual ~Render();
    Render(const Render&) = delete;
    Render& operator=(const Render&) = delete;

    /// The one renderer that exists, or null.
    static Render* Current();

    /// A back end makes its device, then calls this.
    virtual LFResultEnum InitRender(app::Window& window, const RenderInitParam& param);
    virtual LFResultEnum PrepareSwitchScreenMode() = 0;
    virtual LFResultEnum SwitchScreenMode(const RenderInitParam& param) = 0;

    /// Maps 0..width and 0..height, from the top left, onto the whole target.
    virtual LFResultEnum SetOrthoProjection(float width, float height, math::Matrix4& projection) const;
    /// The device pixels of a logical rectangle on the requested target.
    virtual DeviceRect ScaleRect(const math::Rect& rect) const;

    virtual LFResultEnum CreateTexture(std::unique_ptr<Texture>& texture) = 0;
    virtual LFResultEnum CreateShaderImpl(std::string_view vertexText, std::string_view pixelText,
                                          std::unique_ptr<ShaderImpl>& shader) = 0;
    virtual LFResultEnum CreateGeometryShader(std::unique_ptr<ShaderImpl>& shader) = 0;
    virtual LFResultEnum CreateTexturedMultShader(std::unique_ptr<ShaderImpl>& shader) = 0;
    virtual LFResultEnum CreateTexturedTintShader(std::unique_ptr<ShaderImpl>& shader) = 0;
    virtual LFResultEnum CreateVertexBuffer(const VertexDeclaration& declaration, std::uint32_t count, bool dynamic,
                                            std::unique_ptr<VertexBufferImpl>& buffer) = 0;
    /// `indexSize` is 2 or 4 bytes.
    virtual LFResultEnum CreateIndexBuffer(std::uint32_t indexSize, std::uint32_t count, bool dynamic,
                                           std::unique_ptr<Buffer>& buffer) = 0;

    /// Loads the file of that name, or with a container its layer of that name. A picture is loaded only once; the
    /// images made from it share it. The container need not outlive the call.
    LFResultEnum LoadImage(std::u16string_view name, file::ImageContainer* container, std::unique_ptr<Image>& image,
                           base::ImageInfo* info = nullptr);
    LFResultEnum CreateRenderTargetImage(std::uint32_t width, std::uint32_t height,
                                         std::unique_ptr<RenderTargetImage>& image, TargetProjection projection);

    /// False when the frame must be skipped.
    bool IsDeviceReady();
    LFResultEnum BeginFrame();
    LFResultEnum EndFrame();
    LFResultEnum Present();
    /// Runs the recorded commands on the device. A failure drops the rest of them.
    LFResultEnum ReplayCommands();
    bool IsInFrame() const { return mInFrame; }

    /// Requests a state for the following draws. The block last given is compared again only with `force`.
    void SetState(const RenderState& block, bool force);
    void SetTargetState(Texture* target, const TargetMapping& mapping);
    LFResultEnum RecordClear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil);
    LFResultEnum Draw(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount);
    LFResultEnum DrawIndexed(PrimitiveType type, std::uint32_t startIndex, std::uint32_t primitiveCount,
                             std::uint32_t minVertex, std::uint32_t vertexRange);
    /// Makes the next draw send its whole state and all its shader's variables.
    void InvalidateState();

    Shader& GetGeometryShader() const { return *mGeometryShader; }
    ShaderTextured& GetTexturedMultShader() const { return *mTexturedMultShader; }
    ShaderTextured& GetTexturedTintShader() const { return *mTexturedTintShader; }
    /// Null for a vertex type that asks for no cache.
    BufferDoubleCacheBase* GetVertexCache(std::uint32_t typeId) const { return mVertexCaches[typeId].get(); }
    BufferDoubleCacheBase& GetIndexCache(std::uint32_t indexSize) const {
        return indexSize == sizeof(std::uint16_t) ? *mIndexCache16 : *mIndexCache32;
    }
    const math::Matrix4& GetProjection() const { return mProjection; }
    const TargetMapping& GetBackBufferMapping() const { return mBackBufferMapping; }
    const Capabilities& GetCapabilities() const { return mCapabilities; }

    // Device objects call these when they are made and destroyed. An object that leaves is struck from the state
    // cache, so that a new one at its address is not taken for it.
    void RegisterBuffer(Buffer* buffer);
    void UnregisterBuffer(Buffer* buffer);
    void RegisterTexture(Texture* texture);
    void UnregisterTexture(Texture* texture);
    void RegisterShaderImpl(ShaderImpl* shader);
    void UnregisterShaderImpl(ShaderImpl* shader);

protected:
    Render();

    /// True when a frame may be drawn.
    virtual bool CheckDevice() = 0;
    /// An optional hook for a back end; the renderer itself does not call it.
    virtual LFResultEnum OnBeginFrame() { return LFResultEnum::Ok; }

    // The device operations; only the replay calls them.
    virtual LFResultEnum Clear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil) = 0;
    virtual LFResultEnum BeginScene() = 0;
    virtual LFResultEnum EndScene() = 0;
    virtual LFResultEnum DoPresent() = 0;
    /// Null for the back buffer.
    virtual LFResultEnum SetRenderTarget(Texture* target) = 0;
    virtual LFResultEnum SetShader(ShaderImpl& shader) = 0;
    virtual LFResultEnum SetVertexFormat(std::uint32_t typeId) = 0;
    virtual LFResultEnum SetStreamSource(VertexBufferImpl& buffer) = 0;
    virtual LFResultEnum SetIndices(Buffer& buffer) = 0;
    virtual LFResultEnum SetBlendMode(BlendMode mode) = 0;
    virtual LFResultEnum SetScissorEnable(bool enable) = 0;
    virtual LFResultEnum SetScissorRect(const DeviceRect& rect) = 0;
    virtual LFResultEnum SetDepthState(bool enable, bool write) = 0;
    virtual LFResultEnum DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t count) = 0;
    virtual LFResultEnum DrawIndexedPrimitive(PrimitiveType type, std::uint32_t indexSize, std::uint32_t startIndex,
                                              std::uint32_t count, std::uint32_t minVertex,
                                              std::uint32_t vertexRange) = 0;

    /// Takes the back buffer's projection from the parameter.
    LFResultEnum SetBackBufferProjection(const RenderInitParam& param);
    /// For a device that has just been made or reset: the cache starts again from the device's initial state.
    void ResetState();
    /// Drops what has been recorded and not yet replayed.
    void DiscardCommands();
    /// Deletes the caches and the built-in shaders; a back end calls it before it lets go of its device.
    void ReleaseDeviceObjects();

    const std::vector<Buffer*>& Buffers() const { return mBuffers; }
    const std::vector<Texture*>& Textures() const { return mTextures; }
    const std::vector<ShaderImpl*>& ShaderImpls() const { return mShaderImpls; }

    Capabilities mCapabilities;
    /// Set by a back end whose device forgets the scissor state when the target changes.
    bool mResendScissorOnTargetChange = false;

private:
    /// Draws not yet recorded, which the next one may extend. Empty while `count` is 0.
    struct Batch {
        bool indexed = false;
        PrimitiveType type = PrimitiveType::TriangleList;
        std::uint32_t start = 0;
        std::uint32_t count = 0;
        std::uint32_t minVertex = 0;
        std::uint32_t vertexRange = 0;
    };

    LFResultEnum CreateBuiltInShaders();
    LFResultEnum CreateCaches();
    template <class Action>
    LFResultEnum ForEachCache(Action action);

    LFResultEnum Submit(const Batch& draw);
    bool ContinuesBatch(const Batch& draw) const;
    LFResultEnum FlushBatch();
    bool HasChangedVariables() const;
    LFResultEnum ApplyState();
    LFResultEnum ApplyTarget();
    LFResultEnum ApplyShader();
    LFResultEnum ApplyBuffers();
    LFResultEnum ApplyBlendMode();
    LFResultEnum ApplyScissor();
    LFResultEnum ApplyDepth();

    LFResultEnum RunCommands();
    LFResultEnum RunCommand(RenderCommand command);
    template <class... Operands>
    LFResultEnum RunOperation(LFResultEnum (Render::*operation)(Operands...));
    template <class Object>
    LFResultEnum RunBinding(LFResultEnum (Render::*operation)(Object&));

    RenderState mApplied;
    RenderState mRequested;
    bool mStateChanged = true;
    /// The device may not hold `mApplied`.
    bool mAppliedUnknown = false;
    bool mScissorForgotten = false;
    const RenderState* mLastBlock = nullptr;
    /// Kept apart from `mApplied`, because a clear sends the target and nothing else.
    Texture* mRecordedTarget = nullptr;
    bool mTargetUnknown = false;

    CommandBuffer mCommands;
    bool mInFrame = false;
    Batch mBatch;

    math::Matrix4 mProjection;
    TargetMapping mBackBufferMapping;

    std::vector<Buffer*> mBuffers;
    std::vector<Texture*> mTextures;
    std::vector<ShaderImpl*> mShaderImpls;

    std::unique_ptr<Shader> mGeometryShader;
    std::unique_ptr<ShaderTextured> mTexturedMultShader;
    std::unique_ptr<ShaderTextured> mTexturedTintShader;
    std::vector<std::unique_ptr<BufferDoubleCacheBase>> mVertexCaches;
    std::unique_ptr<BufferDoubleCacheBase> mIndexCache16;
    std::unique_ptr<BufferDoubleCacheBase> mIndexCache32;
};

} // namespace render
