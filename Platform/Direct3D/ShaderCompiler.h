#pragma once

#include "Platform/Direct3D/ConstantTable.h"
#include "Platform/Direct3D/ShaderCode.h"

#include <string>
#include <string_view>

namespace platform::d3d {

struct CompiledShader {
    bool succeeded = false;
    /// The compiler's errors or warnings.
    std::string messages;
    ShaderCode code;
    ConstantTable constants;
};

/// Compiles Direct3D 9 HLSL for the profile "vs_1_1" or "ps_2_0", without macros or includes. Needs no device.
CompiledShader D3DXCompileShader(std::string_view source, const char* entryPoint, std::string_view profile);

} // namespace platform::d3d
