#pragma once

#include "Core/Render/Shaders/Shader.h"

namespace render {

class ShaderTextureVariable;

/// A shader whose pixel shader samples "TextureSampler".
class ShaderTextured : public Shader {
public:
    using Shader::Shader;

    LFResultEnum BindVariables() override;
    void SetTexture(const Image& image) override;

protected:
    LFResultEnum DoUnload() override;

private:
    ShaderTextureVariable* mTexture = nullptr;
};

} // namespace render
