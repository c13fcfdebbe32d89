/*
 * A shader variable that holds a texture and leaves the sampler to its device implementation.
 */
#pragma once

#include "Core/Render/Shaders/ShaderVariable.h"
#include "Core/Render/Shaders/ShaderVariableImpl.h"

#include <memory>

namespace render {

class ShaderTextureVariable final : public ShaderVariable {
public:
    ShaderTextureVariable(ShaderImpl& shader, std::unique_ptr<ShaderTextureVariableImpl> impl);

    void Set(const Texture* texture);

    LFResultEnum Write(CommandBuffer& commands) const override;
    LFResultEnum ReadAndApply(CommandBuffer& commands) override;
    void ForgetTexture(const Texture& texture) override;

private:
    std::unique_ptr<ShaderTextureVariableImpl> mImpl;
    // Borrowed; ForgetTexture resets it when that texture goes away.
    const Texture* mTexture = nullptr;
};

} // namespace render
