#pragma once

#include "Platform/Direct3D/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::d3d {

class Device;

/// A global variable of a shader. A scalar has one row and one column, a vector one row.
struct Constant {
    std::string name;
    bool isSampler = false;
    uint32_t registerIndex = 0;
    /// Scalars and short vectors may share a register.
    uint32_t firstComponent = 0;
    uint32_t rows = 1;
    uint32_t columns = 1;
    /// Each register holds a column rather than a row.
    bool columnMajor = false;
};

/// Where a compiled shader expects its variables. The setters write as much of the value as the constant holds, and
/// refuse a null handle and a sampler.
class ConstantTable {
public:
    ConstantTable() = default;
    ConstantTable(ShaderStage stage, std::vector<Constant> constants);

    /// Null when the shader has no such constant. The handle lives as long as the table.
    const Constant* GetConstantByName(std::string_view name) const;

    /// `matrix` is 4 by 4, row after row.
    [[nodiscard]] Status SetMatrix(Device& device, const Constant* constant, std::span<const float, 16> matrix) const;
    [[nodiscard]] Status SetVector(Device& device, const Constant* constant, std::span<const float, 4> vector) const;
    [[nodiscard]] Status SetFloat(Device& device, const Constant* constant, float value) const;

private:
    /// Writes the leading rows of a matrix four floats wide.
    Status Set(Device& device, const Constant* constant, std::span<const float> values) const;

    ShaderStage mStage = ShaderStage::Vertex;
    std::vector<Constant> mConstants;
};

} // namespace platform::d3d
