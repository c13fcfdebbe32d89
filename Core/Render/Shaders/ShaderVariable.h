#pragma once

#include "Core/Base/Result.h"

namespace render {

class CommandBuffer;
class ShaderImpl;
class Texture;

/// A value of a shader on its way through the command buffer.
class ShaderVariable {
public:
    explicit ShaderVariable(ShaderImpl& shader) : mShader(shader) {}
    virtual ~ShaderVariable() = default;
    ShaderVariable(const ShaderVariable&) = delete;
    ShaderVariable& operator=(const ShaderVariable&) = delete;

    virtual LFResultEnum Write(CommandBuffer& commands) const = 0;
    virtual LFResultEnum ReadAndApply(CommandBuffer& commands) = 0;
    virtual void ForgetTexture(const Texture& /*texture*/) {}

    /// Stays set once it is: every block of the shader carries the variable.
    bool IsChanged() const { return mChanged; }
    void SetChanged();

private:
    ShaderImpl& mShader;
    bool mChanged = true;
};

} // namespace render
