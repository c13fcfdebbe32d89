#pragma once

// The renderer on Direct3D 9. It owns the device and borrows the window, which must outlive it.
//
// The device is either usable or released. It is released when it reports itself lost, when the full-screen window
// loses the focus and ahead of a screen-mode switch; dynamic buffers, dynamic textures and render targets are gone
// then, and no frame is drawn until a reset has brought them back, empty. Pictures and shaders outlive all that.

#include "Core/Render/Render.h"
#include "Platform/Direct3D/Types.h"

namespace platform::d3d {
class Device;
class Direct3D;
class Surface;
} // namespace platform::d3d

namespace render {

class RenderDX9 final : public Render {
public:
    RenderDX9();
    ~RenderDX9() override;

    LFResultEnum InitRender(app::Window& window, const RenderInitParam& param) override;
    LFResultEnum PrepareSwitchScreenMode() override;
    LFResultEnum SwitchScreenMode(const RenderInitParam& param) override;

    LFResultEnum CreateTexture(std::unique_ptr<Texture>& texture) override;
    LFResultEnum CreateShaderImpl(std::string_view vertexText, std::string_view pixelText,
                                  std::unique_ptr<ShaderImpl>& shader) override;
    LFResultEnum CreateGeometryShader(std::unique_ptr<ShaderImpl>& shader) override;
    LFResultEnum CreateTexturedMultShader(std::unique_ptr<ShaderImpl>& shader) override;
    LFResultEnum CreateTexturedTintShader(std::unique_ptr<ShaderImpl>& shader) override;
    LFResultEnum CreateVertexBuffer(const VertexDeclaration& declaration, std::uint32_t count, bool dynamic,
                                    std::unique_ptr<VertexBufferImpl>& buffer) override;
    LFResultEnum CreateIndexBuffer(std::uint32_t indexSize, std::uint32_t count, bool dynamic,
                                   std::unique_ptr<Buffer>& buffer) override;

    /// Null before InitRender.
    platform::d3d::Device* GetDevice() const { return mDevice.get(); }

private:
    bool CheckDevice() override;

    LFResultEnum Clear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil) override;
    LFResultEnum BeginScene() override;
    LFResultEnum EndScene() override;
    LFResultEnum DoPresent() override;
    LFResultEnum SetRenderTarget(Texture* target) override;
    LFResultEnum SetShader(ShaderImpl& shader) override;
    LFResultEnum SetVertexFormat(std::uint32_t typeId) override;
    LFResultEnum SetStreamSource(VertexBufferImpl& buffer) override;
    LFResultEnum SetIndices(Buffer& buffer) override;
    LFResultEnum SetBlendMode(BlendMode mode) override;
    LFResultEnum SetScissorEnable(bool enable) override;
    LFResultEnum SetScissorRect(const DeviceRect& rect) override;
    LFResultEnum SetDepthState(bool enable, bool write) override;
    LFResultEnum DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t count) override;
    LFResultEnum DrawIndexedPrimitive(PrimitiveType type, std::uint32_t indexSize, std::uint32_t startIndex,
                                      std::uint32_t count, std::uint32_t minVertex, std::uint32_t vertexRange) override;

    void TakeScreenMode(const RenderInitParam& param);
    LFResultEnum FillPresentParameters();
    LFResultEnum CreateDevice();
    LFResultEnum ReadCapabilities();
    LFResultEnum ShowBlackBackBuffer();
    void SetDefaultStates();

    void LostDevice();
    void ReleaseDefaultPool();
    LFResultEnum ResetDevice();
    LFResultEnum RestoreDefaultPool();
    LFResultEnum InitDeviceState();

    app::Window* mWindow = nullptr;
    platform::d3d::Size mSize;
    bool mWindowed = true;
    platform::d3d::PresentParameters mPresentParameters;

    std::unique_ptr<platform::d3d::Direct3D> mDirect3D;
    std::unique_ptr<platform::d3d::Device> mDevice;
    std::unique_ptr<platform::d3d::Surface> mBackBuffer;
    bool mLost = false;
    bool mInScene = false;
    /// The device has one of the two built-in textured shaders.
    bool mShadesPictures = false;
};

} // namespace render
