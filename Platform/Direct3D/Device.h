#pragma once

// A device draws by Direct3D 9's rules on the back buffer and on render targets alike: the origin is the top left
// corner, pixel centres lie at whole coordinates, and clockwise triangles face front.
//
// This class keeps the state and checks every call, so that all devices accept and refuse the same things; a subclass
// supplies the resources and the pixels. The device borrows what is bound to it.

#include "Platform/Direct3D/DeviceState.h"
#include "Platform/Direct3D/Resources.h"

#include <memory>
#include <span>

namespace platform::d3d {

struct ShaderCode;

class Device {
public:
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    virtual Caps GetDeviceCaps() const = 0;
    [[nodiscard]] virtual Status TestCooperativeLevel() const = 0;
    /// Takes a new back buffer and returns every state to its default. The default pool must be empty.
    [[nodiscard]] Status Reset(const PresentParameters& parameters);

    // Each of these gives null on failure.
    std::unique_ptr<Texture> CreateTexture(const TextureDesc& desc);
    virtual std::unique_ptr<Buffer> CreateBuffer(const BufferDesc& desc) = 0;
    virtual std::unique_ptr<Shader> CreateShader(const ShaderCode& code) = 0;

    std::unique_ptr<Surface> GetRenderTarget();
    std::unique_ptr<Surface> GetSurfaceLevel(const Texture& texture);

    /// Also sets the viewport and the scissor rectangle to the whole surface.
    [[nodiscard]] Status SetRenderTarget(const Surface* surface);
    [[nodiscard]] Status SetViewport(const Viewport& viewport);
    void SetScissorRect(const Rect& rect) { mState.scissorRect = rect; }

    void SetVertexShader(const Shader* shader) { mState.vertexShader = shader; }
    void SetPixelShader(const Shader* shader) { mState.pixelShader = shader; }
    /// `firstFloat` counts from the first component of register 0.
    [[nodiscard]] Status SetShaderConstantF(ShaderStage stage, uint32_t firstFloat, std::span<const float> values);
    [[nodiscard]] Status SetTexture(uint32_t sampler, const Texture* texture);

    void SetFVF(uint32_t fvf) { mState.fvf = fvf; }
    void SetStreamSource(const Buffer* vertices, uint32_t stride);
    void SetIndices(const Buffer* indices, Format format);

    template <typename Value>
    void SetRenderState(RenderStateType type, Value value) {
        mState.renderStates.Set(type, value);
    }
    template <typename Value>
    void SetSamplerState(uint32_t sampler, SamplerStateType type, Value value) {
        mState.samplers.at(sampler).Set(type, value);
    }
    template <typename Value>
    void SetTextureStageState(TextureStageStateType type, Value value) {
        mState.textureStage.Set(type, value);
    }

    /// Scenes do not nest, and draws happen only inside one.
    [[nodiscard]] Status BeginScene();
    [[nodiscard]] Status EndScene();
    /// Clears what the viewport and, when it is on, the scissor test let through. The colour is 0xAARRGGBB.
    [[nodiscard]] virtual Status Clear(uint32_t flags, uint32_t color, float depth, uint32_t stencil) = 0;
    [[nodiscard]] Status DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    [[nodiscard]] Status DrawIndexedPrimitive(PrimitiveType type, uint32_t minVertex, uint32_t vertexRange,
                                              uint32_t startIndex, uint32_t primitiveCount, DrawHints hints = {});
    /// Shows the back buffer, stretched over the window's client area; its content is undefined afterwards.
    [[nodiscard]] virtual Status Present() = 0;

    const DeviceState& GetState() const { return mState; }
    const ConstantRegisters& GetConstants(ShaderStage stage) const { return mConstants[static_cast<size_t>(stage)]; }
    const PresentParameters& GetPresentParameters() const { return mParameters; }
    Size GetRenderTargetSize() const;

protected:
    explicit Device(const PresentParameters& parameters);

    virtual Status DoReset() = 0;
    virtual std::unique_ptr<Texture> DoCreateTexture(const TextureDesc& desc) = 0;
    /// Shaders and buffers are bound, and the draw lies within what was written to the buffers.
    virtual Status DoDraw(const DrawCall& draw) = 0;

private:
    friend class Resource;

    void Adopt(const Resource& resource);
    void Forget(const Resource& resource);
    void RestoreDefaults();
    void SelectTarget(const Texture* texture);
    Status Draw(const DrawCall& draw);
    bool LiesWithinBuffers(const DrawCall& draw) const;

    PresentParameters mParameters;
    DeviceState mState;
    std::array<ConstantRegisters, 2> mConstants{};
    size_t mDefaultPoolResources = 0;
    bool mInScene = false;
};

constexpr uint32_t IndexBytes(Format format) {
    return format == Format::Index16 ? 2 : 4;
}

} // namespace platform::d3d
