#pragma once

#include "Core/Render/CommandBuffer.h"
#include "Core/Render/Shaders/ShaderVariable.h"
#include "Core/Render/Shaders/ShaderVariableImpl.h"

#include <memory>

namespace render {

/// A constant whose value is recorded by address, and so must live until the replay.
template <typename Value>
class ShaderScalarPointer final : public ShaderVariable {
public:
    ShaderScalarPointer(ShaderImpl& shader, std::unique_ptr<ShaderScalarVariableImpl> impl)
        : ShaderVariable(shader), mImpl(std::move(impl)) {}

    void Set(const Value& value) {
        // The address alone does not tell: another value may have moved in there.
        if (mValue != &value || mSeen != value) {
            mValue = &value;
            mSeen = value;
            SetChanged();
        }
    }

    LFResultEnum Write(CommandBuffer& commands) const override { return commands.Put(mValue); }

    LFResultEnum ReadAndApply(CommandBuffer& commands) override {
        const Value* value = nullptr;
        LF_TRY(commands.Take(value));
        return value != nullptr ? mImpl->Set(*value) : LFResultEnum::Ok;
    }

private:
    std::unique_ptr<ShaderScalarVariableImpl> mImpl;
    const Value* mValue = nullptr;
    Value mSeen{};
};

} // namespace render
