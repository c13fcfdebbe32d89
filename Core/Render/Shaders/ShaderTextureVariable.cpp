/*
 * Carries a texture's address from Set through the command buffer to the device. Only the pointer
 * is recorded, so the texture must still exist at replay.
 */
#include "Core/Render/Shaders/ShaderTextureVariable.h"

#include "Core/Render/CommandBuffer.h"

namespace render {

ShaderTextureVariable::ShaderTextureVariable(ShaderImpl& shader, std::unique_ptr<ShaderTextureVariableImpl> impl)
    : ShaderVariable(shader), mImpl(std::move(impl)) {}

void ShaderTextureVariable::Set(const Texture* texture) {
    if (mTexture != texture) {
        mTexture = texture;
        SetChanged();
    }
}

LFResultEnum ShaderTextureVariable::Write(CommandBuffer& commands) const {
    return commands.Put(mTexture);
}

LFResultEnum ShaderTextureVariable::ReadAndApply(CommandBuffer& commands) {
    const Texture* texture = nullptr;
    LF_TRY(commands.Take(texture));
    return mImpl->Apply(texture);
}

void ShaderTextureVariable::ForgetTexture(const Texture& texture) {
    // Going through Set marks the variable as changed, so the next block carries the null.
    if (mTexture == &texture) {
        Set(nullptr);
    }
}

} // namespace render
