/*
 * Adds a texture variable to the projection that Shader binds. The implementation owns the
 * variable, and this class borrows it for SetTexture.
 */
#include "Core/Render/Shaders/ShaderTextured.h"

#include "Core/Render/Image.h"
#include "Core/Render/Shaders/ShaderImpl.h"
#include "Core/Render/Shaders/ShaderTextureVariable.h"

namespace render {
namespace {

constexpr std::string_view kTextureVariable = "TextureSampler";

} // namespace

LFResultEnum ShaderTextured::BindVariables() {
    // The base goes first, which gives the projection index 0 and the texture index 1.
    LF_TRY(Shader::BindVariables());
    auto impl = GetImpl()->CreateTextureVariableImpl(kTextureVariable);
    LF_TRY(ResultOf(impl != nullptr));
    auto variable = std::make_unique<ShaderTextureVariable>(*GetImpl(), std::move(impl));
    mTexture = variable.get();
    GetImpl()->AddVariable(std::move(variable));
    return LFResultEnum::Ok;
}

void ShaderTextured::SetTexture(const Image& image) {
    if (mTexture != nullptr) {
        mTexture->Set(image.GetTexture());
    }
}

LFResultEnum ShaderTextured::DoUnload() {
    // Cleared before the base destroys the implementation and the variable with it.
    mTexture = nullptr;
    return Shader::DoUnload();
}

} // namespace render
