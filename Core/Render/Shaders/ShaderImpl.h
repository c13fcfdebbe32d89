#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <string_view>
#include <vector>

namespace render {

class CommandBuffer;
class Render;
class ShaderScalarVariableImpl;
class ShaderTextureVariableImpl;
class ShaderVariable;
class Texture;

enum class ShaderKind { Vertex = 0, Pixel = 1 };

/// The device's side of a shader pair. It is registered with the renderer for as long as it lives.
class ShaderImpl {
public:
    explicit ShaderImpl(Render& render);
    virtual ~ShaderImpl();
    ShaderImpl(const ShaderImpl&) = delete;
    ShaderImpl& operator=(const ShaderImpl&) = delete;

    virtual LFResultEnum OnDeviceReset() = 0;
    virtual LFResultEnum OnDeviceLost() = 0;
    virtual void OnBind() = 0;
    virtual void OnUnbind() = 0;

    // Null on failure.
    virtual std::unique_ptr<ShaderScalarVariableImpl> CreateScalarVariableImpl(ShaderKind kind,
                                                                               std::string_view name) = 0;
    virtual std::unique_ptr<ShaderTextureVariableImpl> CreateTextureVariableImpl(std::string_view name) = 0;

    void AddVariable(std::unique_ptr<ShaderVariable> variable);

    /// Whether a variable has changed since the last WriteVariables.
    bool IsChanged() const { return mChanged; }
    void SetChanged() { mChanged = true; }
    /// Makes the next draw with this shader send every variable again.
    void SetVariablesChanged();
    /// Drops a dying texture from the variables, so that a new one at its address counts as a change.
    void ForgetTexture(const Texture& texture);

    /// Records the operands of a ShaderVariables command that follow the implementation's address.
    LFResultEnum WriteVariables(CommandBuffer& commands);
    /// Reads those operands back and hands the values to the device.
    LFResultEnum ApplyVariables(CommandBuffer& commands);

private:
    Render& mRender;
    std::vector<std::unique_ptr<ShaderVariable>> mVariables;
    bool mChanged = true;
};

} // namespace render
