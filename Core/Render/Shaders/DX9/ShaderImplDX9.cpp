/*
 * Compiles the two source texts into device shaders and keeps the constant table of each. Create
 * has to succeed first: the variable factories return null for a stage without a shader. The
 * variables they make look up their constants in that stage's table.
 */
#include "Core/Render/Shaders/DX9/ShaderImplDX9.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Shaders/DX9/ShaderVariableImplDX9.h"
#include "Platform/Direct3D/Device.h"
#include "Platform/Direct3D/ShaderCompiler.h"

namespace render {

namespace d3d = platform::d3d;

ShaderImplDX9::ShaderImplDX9(RenderDX9& render) : ShaderImpl(render), mDevice(render.GetDevice()) {}

// The vertex stage goes first, and if it fails the pixel text is not compiled.
LFResultEnum ShaderImplDX9::Create(std::string_view vertexText, std::string_view pixelText) {
    LF_TRY(ResultOf(mDevice != nullptr));
    mVertex.text = vertexText;
    mPixel.text = pixelText;
    LF_TRY(CreateVertexShader());
    return CreatePixelShader();
}

LFResultEnum ShaderImplDX9::OnDeviceReset() {
    SetVariablesChanged();
    return LFResultEnum::Ok;
}

std::unique_ptr<ShaderScalarVariableImpl> ShaderImplDX9::CreateScalarVariableImpl(ShaderKind kind,
                                                                                  std::string_view name) {
    const Stage& stage = kind == ShaderKind::Vertex ? mVertex : mPixel;
    // The variable keeps a reference to this stage's table. The base class owns the variables and
    // destroys them after the stages are gone, so their destructors must not touch the table.
    return stage.shader ? std::make_unique<ShaderScalarVariableImplDX9>(*mDevice, stage.constants, name) : nullptr;
}

std::unique_ptr<ShaderTextureVariableImpl> ShaderImplDX9::CreateTextureVariableImpl(std::string_view name) {
    return mPixel.shader ? std::make_unique<ShaderTextureVariableImplDX9>(*mDevice, mPixel.constants, name) : nullptr;
}

LFResultEnum ShaderImplDX9::Compile(Stage& stage, const char* entryPoint, std::string_view profile) {
    d3d::CompiledShader compiled = d3d::D3DXCompileShader(stage.text, entryPoint, profile);
    // Logged before the result is checked, so that both the errors of a failed compilation and the
    // warnings of a successful one appear.
    if (!compiled.messages.empty()) {
        LF_LOG_BLOCK(u"%s\n") % base::StringToWide(compiled.messages, base::StringEncoding::Ansi);
    }
    LF_TRY(ResultOf(compiled.succeeded));
    stage.constants = std::move(compiled.constants);
    stage.shader = mDevice->CreateShader(compiled.code);
    return ResultOf(stage.shader != nullptr);
}

} // namespace render
