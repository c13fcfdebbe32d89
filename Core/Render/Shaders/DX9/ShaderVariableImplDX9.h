/*
 * Direct3D 9 versions of the variable interfaces. ShaderImplDX9 creates them with its own device
 * and the table of a compiled stage, and both must stay in place while values are being set.
 */
#pragma once

#include "Core/Render/Shaders/ShaderVariableImpl.h"
#include "Platform/Direct3D/ConstantTable.h"

namespace render {

class ShaderScalarVariableImplDX9 final : public ShaderScalarVariableImpl {
public:
    ShaderScalarVariableImplDX9(platform::d3d::Device& device, const platform::d3d::ConstantTable& table,
                                std::string_view name);

    LFResultEnum Set(const math::Matrix4& matrix) override;
    LFResultEnum Set(const std::array<float, 4>& vector) override;
    LFResultEnum Set(const math::Vector3& vector) override;
    LFResultEnum Set(const math::Vector2& vector) override;
    LFResultEnum Set(float value) override;

private:
    platform::d3d::Device& mDevice;
    // Borrowed from the stage that made the variable, and needed again at each Set.
    const platform::d3d::ConstantTable& mTable;
    // Null if the table has no constant of that name.
    const platform::d3d::Constant* mConstant;
};

class ShaderTextureVariableImplDX9 final : public ShaderTextureVariableImpl {
public:
    ShaderTextureVariableImplDX9(platform::d3d::Device& device, const platform::d3d::ConstantTable& table,
                                 std::string_view name);

    LFResultEnum Apply(const Texture* texture) override;

private:
    platform::d3d::Device& mDevice;
    // Enough on its own after the lookup: its register index names the sampler, so no table is
    // kept.
    const platform::d3d::Constant* mConstant;
};

} // namespace render
