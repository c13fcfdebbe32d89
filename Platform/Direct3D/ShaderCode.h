#pragma once

#include "Platform/Direct3D/Types.h"

#include <string>
#include <vector>

namespace platform::d3d {

/// A value that enters or leaves a shader. Stages and vertex formats are matched by semantic, never by name.
struct ShaderPort {
    /// In upper case and with its index, as in "TEXCOORD0".
    std::string semantic;
    /// The variable's name in the GLSL text.
    std::string variable;
    uint32_t components = 4;
};

/// A compiled shader: GLSL 3.30 that lacks only its version line and its `main`, which the device writes around the
/// entry function when it knows the other stage.
struct ShaderCode {
    static constexpr const char* kEntryFunction = "shader_entry";

    ShaderStage stage = ShaderStage::Vertex;
    std::string glsl;
    std::vector<ShaderPort> inputs;
    std::vector<ShaderPort> outputs;
    /// The `vec4` array that stands for the constant registers; empty when the shader reads none.
    std::string constantArray;
    uint32_t constantRegisters = 0;
    /// The sampler uniforms, by register.
    std::vector<std::string> samplers;
};

} // namespace platform::d3d
