/*
 * Moves the values of a shader's variables through the command buffer. WriteVariables records a
 * count and then an index and a value for each changed variable; ApplyVariables reads them back in
 * the same order. An index is a position in the variable list, so that order must not change
 * between recording and replay.
 */
#include "Core/Render/Shaders/ShaderImpl.h"

#include "Core/Render/Render.h"
#include "Core/Render/Shaders/ShaderVariable.h"

#include <algorithm>

namespace render {

ShaderImpl::ShaderImpl(Render& render) : mRender(render) {
    mRender.RegisterShaderImpl(this);
}

ShaderImpl::~ShaderImpl() {
    mRender.UnregisterShaderImpl(this);
}

void ShaderImpl::AddVariable(std::unique_ptr<ShaderVariable> variable) {
    mVariables.push_back(std::move(variable));
    SetChanged();
}

void ShaderImpl::SetVariablesChanged() {
    for (const auto& variable : mVariables) {
        variable->SetChanged();
    }
}

void ShaderImpl::ForgetTexture(const Texture& texture) {
    for (const auto& variable : mVariables) {
        variable->ForgetTexture(texture);
    }
}

// With two changed variables the buffer receives 2, 0, the first value, 1, the second value. Count
// and indices take one byte each, which limits a shader to 255 variables.
LFResultEnum ShaderImpl::WriteVariables(CommandBuffer& commands) {
    const auto changed =
        std::count_if(mVariables.begin(), mVariables.end(), [](const auto& variable) { return variable->IsChanged(); });
    LF_TRY(commands.Put(static_cast<std::uint8_t>(changed)));
    for (std::size_t index = 0; index < mVariables.size(); ++index) {
        if (mVariables[index]->IsChanged()) {
            LF_TRY(commands.Put(static_cast<std::uint8_t>(index)));
            LF_TRY(mVariables[index]->Write(commands));
        }
    }
    // Reached only when everything was written, so after a failure the shader still counts as
    // changed. The variables keep their own flags.
    mChanged = false;
    return LFResultEnum::Ok;
}

LFResultEnum ShaderImpl::ApplyVariables(CommandBuffer& commands) {
    std::uint8_t count = 0;
    LF_TRY(commands.Take(count));
    for (; count > 0; --count) {
        std::uint8_t index = 0;
        LF_TRY(commands.Take(index));
        // Stops the replay before an index beyond the list is used.
        LF_TRY(ResultOf(index < mVariables.size()));
        LF_TRY(mVariables[index]->ReadAndApply(commands));
    }
    return LFResultEnum::Ok;
}

} // namespace render
