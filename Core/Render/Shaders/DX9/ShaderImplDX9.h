#pragma once

#include "Core/Render/Shaders/ShaderImpl.h"
#include "Platform/Direct3D/ConstantTable.h"
#include "Platform/Direct3D/Resources.h"

#include <string>

namespace render {

class RenderDX9;

/// Its shaders are not in the default pool and outlive a reset; the values of their constants do not.
class ShaderImplDX9 final : public ShaderImpl {
public:
    explicit ShaderImplDX9(RenderDX9& render);

    /// Logs whatever the compiler has to say.
    LFResultEnum Create(std::string_view vertexText, std::string_view pixelText);

    const platform::d3d::Shader* GetVertexShader() const { return mVertex.shader.get(); }
    const platform::d3d::Shader* GetPixelShader() const { return mPixel.shader.get(); }

    LFResultEnum OnDeviceReset() override;
    LFResultEnum OnDeviceLost() override { return LFResultEnum::Ok; }
    void OnBind() override {}
    /// The next shader will overwrite the constants and samplers, which belong to the device.
    void OnUnbind() override { SetVariablesChanged(); }

    std::unique_ptr<ShaderScalarVariableImpl> CreateScalarVariableImpl(ShaderKind kind, std::string_view name) override;
    std::unique_ptr<ShaderTextureVariableImpl> CreateTextureVariableImpl(std::string_view name) override;

private:
    struct Stage {
        std::string text;
        std::unique_ptr<platform::d3d::Shader> shader;
        platform::d3d::ConstantTable constants;
    };

    LFResultEnum CreateVertexShader() { return Compile(mVertex, "vertex_shader", "vs_1_1"); }
    LFResultEnum CreatePixelShader() { return Compile(mPixel, "pixel_shader", "ps_2_0"); }
    LFResultEnum Compile(Stage& stage, const char* entryPoint, std::string_view profile);

    platform::d3d::Device* mDevice;
    Stage mVertex;
    Stage mPixel;
};

} // namespace render
