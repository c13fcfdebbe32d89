#pragma once

#include "Platform/Direct3D/Types.h"

#include <array>
#include <cstddef>

namespace platform::d3d {

class Buffer;
class Shader;
class Texture;

constexpr uint32_t kSamplerCount = 16;
constexpr uint32_t kFloatsPerRegister = 4;
constexpr uint32_t kConstantRegisterCount = 256;

/// One value for every member of the enumeration `Key`; a value is a flag or an enumerator, and starts as zero.
template <typename Key>
class StateTable {
public:
    template <typename Value>
    void Set(Key key, Value value) {
        mValues[static_cast<size_t>(key)] = static_cast<uint8_t>(value);
    }

    template <typename Value = bool>
    Value Get(Key key) const {
        return static_cast<Value>(mValues[static_cast<size_t>(key)]);
    }

    bool operator==(const StateTable&) const = default;

private:
    std::array<uint8_t, static_cast<size_t>(Key::Count)> mValues{};
};

/// Everything that decides what a draw does, apart from the shaders' constants.
struct DeviceState {
    /// Null for the back buffer.
    const Texture* renderTarget = nullptr;
    Viewport viewport;
    Rect scissorRect;

    const Shader* vertexShader = nullptr;
    const Shader* pixelShader = nullptr;

    uint32_t fvf = 0;
    const Buffer* vertices = nullptr;
    uint32_t stride = 0;
    const Buffer* indices = nullptr;
    Format indexFormat = Format::Index16;

    StateTable<RenderStateType> renderStates;
    StateTable<TextureStageStateType> textureStage;
    std::array<StateTable<SamplerStateType>, kSamplerCount> samplers;
    std::array<const Texture*, kSamplerCount> textures{};
};

using ConstantRegisters = std::array<float, size_t{kConstantRegisterCount} * kFloatsPerRegister>;

} // namespace platform::d3d
