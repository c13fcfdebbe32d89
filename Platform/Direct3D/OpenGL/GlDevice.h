#pragma once

#include "Platform/Direct3D/Device.h"
#include "Platform/Direct3D/OpenGL/GlBackBuffer.h"

#include <deque>

namespace platform::d3d {

/// The device that ships. Each draw and clear hands OpenGL the whole of the state it needs and leaves it to the driver
/// to skip what has not changed, so no second copy of the state can go stale. OpenGL errors surface in Present.
class GlDevice final : public Device {
public:
    GlDevice(std::unique_ptr<GlContext> context, const PresentParameters& parameters);

    Caps GetDeviceCaps() const override;
    Status TestCooperativeLevel() const override;
    std::unique_ptr<Buffer> CreateBuffer(const BufferDesc& desc) override;
    std::unique_ptr<Shader> CreateShader(const ShaderCode& code) override;
    Status Clear(uint32_t flags, uint32_t color, float depth, uint32_t stencil) override;
    Status Present() override;

private:
    Status DoReset() override;
    std::unique_ptr<Texture> DoCreateTexture(const TextureDesc& desc) override;
    Status DoDraw(const DrawCall& draw) override;

    /// Null when the window itself is drawn on.
    GlFramebuffer* CurrentFramebuffer();
    void ApplyTarget(bool needsDepth);
    /// From Direct3D's rows, which count from the top, to those of the current target.
    Rect ToTargetRows(const Rect& rect);
    void ApplyScissor(const Rect& rect, bool enabled);
    bool ApplyProgram(const DrawHints& hints);
    void ApplySamplers(size_t count, const DrawHints& hints);

    std::unique_ptr<GlContext> mContext;
    GlBackBuffer mBackBuffer;
    GlObject mVertexArray;
    std::deque<GlObject> mSamplers;
    uint32_t mMaxTextureSide = 0;
    bool mHasClipControl;
    uint32_t mShaderCount = 0;
};

} // namespace platform::d3d
