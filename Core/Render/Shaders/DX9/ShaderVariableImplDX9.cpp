/*
 * Hands replayed values to the device: numbers through the constant table, textures through a
 * sampler register. Each constructor looks its name up once and keeps the result. A name that is
 * not found is no error: the pointer stays null and setting the value returns Ok.
 */
#include "Core/Render/Shaders/DX9/ShaderVariableImplDX9.h"

#include "Core/Base/Math/Matrix4.h"
#include "Core/Base/Math/Vector2.h"
#include "Core/Render/DX9/StatusDX9.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Platform/Direct3D/Device.h"

namespace render {

namespace d3d = platform::d3d;

ShaderScalarVariableImplDX9::ShaderScalarVariableImplDX9(d3d::Device& device, const d3d::ConstantTable& table,
                                                         std::string_view name)
    : mDevice(device), mTable(table), mConstant(table.GetConstantByName(name)) {}

LFResultEnum ShaderScalarVariableImplDX9::Set(const math::Matrix4& matrix) {
    return mConstant != nullptr ? ToResult(mTable.SetMatrix(mDevice, mConstant, matrix.m)) : LFResultEnum::Ok;
}

LFResultEnum ShaderScalarVariableImplDX9::Set(const std::array<float, 4>& vector) {
    return mConstant != nullptr ? ToResult(mTable.SetVector(mDevice, mConstant, vector)) : LFResultEnum::Ok;
}

// Goes through the array overload, which also deals with a missing constant.
LFResultEnum ShaderScalarVariableImplDX9::Set(const math::Vector3& vector) {
    return Set(std::array{vector.x, vector.y, vector.z, 1.0f});
}

// The vector (5, 7) arrives in the shader as (5, 7, 0, 1).
LFResultEnum ShaderScalarVariableImplDX9::Set(const math::Vector2& vector) {
    return Set(std::array{vector.x, vector.y, 0.0f, 1.0f});
}

LFResultEnum ShaderScalarVariableImplDX9::Set(float value) {
    return mConstant != nullptr ? ToResult(mTable.SetFloat(mDevice, mConstant, value)) : LFResultEnum::Ok;
}

ShaderTextureVariableImplDX9::ShaderTextureVariableImplDX9(d3d::Device& device, const d3d::ConstantTable& table,
                                                           std::string_view name)
    : mDevice(device), mConstant(table.GetConstantByName(name)) {}

LFResultEnum ShaderTextureVariableImplDX9::Apply(const Texture* texture) {
    if (mConstant == nullptr) {
        return LFResultEnum::Ok;
    }
    // The cast is unchecked, so each texture that gets here must be a TextureDX9.
    const auto* const textureDX9 = static_cast<const TextureDX9*>(texture);
    // For a sampler, the register index is the slot that SetTexture expects. Null must not be
    // dereferenced, so it is passed on as a null device texture, which empties the slot.
    return ToResult(
        mDevice.SetTexture(mConstant->registerIndex, texture != nullptr ? textureDX9->GetDeviceTexture() : nullptr));
}

} // namespace render
