/*
 * Finds a shader's variables by name and writes their values into the device's constant registers
 * for the table's stage. All three setters go through Set, which treats the values as rows of
 * four.
 */
#include "Platform/Direct3D/ConstantTable.h"

#include "Platform/Direct3D/Device.h"

#include <algorithm>

namespace platform::d3d {

ConstantTable::ConstantTable(ShaderStage stage, std::vector<Constant> constants)
    : mStage(stage), mConstants(std::move(constants)) {}

const Constant* ConstantTable::GetConstantByName(std::string_view name) const {
    const auto found = std::find_if(mConstants.begin(), mConstants.end(),
                                    [name](const Constant& constant) { return constant.name == name; });
    return found != mConstants.end() ? &*found : nullptr;
}

Status ConstantTable::SetMatrix(Device& device, const Constant* constant, std::span<const float, 16> matrix) const {
    return Set(device, constant, matrix);
}

Status ConstantTable::SetVector(Device& device, const Constant* constant, std::span<const float, 4> vector) const {
    return Set(device, constant, vector);
}

Status ConstantTable::SetFloat(Device& device, const Constant* constant, float value) const {
    return Set(device, constant, {&value, 1});
}

Status ConstantTable::Set(Device& device, const Constant* constant, std::span<const float> values) const {
    if (constant == nullptr || constant->isSampler) {
        return Status::InvalidCall;
    }
    // Counted in floats: register 5 with first component 2 starts at 22.
    const uint32_t first = constant->registerIndex * kFloatsPerRegister + constant->firstComponent;
    for (uint32_t i = 0; i < values.size(); ++i) {
        const uint32_t row = i / kFloatsPerRegister;
        const uint32_t column = i % kFloatsPerRegister;
        // Cells beyond the constant are skipped, so a vector of three leaves the fourth float of
        // its register to whatever shares it.
        if (row >= constant->rows || column >= constant->columns) {
            continue;
        }
        // Value 6 is row 1, column 2, and goes to offset 2 * 4 + 1 = 9 when registers hold
        // columns. Values are written singly because skipping and transposing break up the run.
        const uint32_t offset = constant->columnMajor ? column * kFloatsPerRegister + row : i;
        const Status status = device.SetShaderConstantF(mStage, first + offset, values.subspan(i, 1));
        if (status != Status::Ok) {
            return status;
        }
    }
    return Status::Ok;
}

} // namespace platform::d3d
