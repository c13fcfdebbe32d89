#pragma once

#include <cstdint>
#include <span>

namespace platform::d3d {

struct CompiledShader;

/// The compiler's second half: fills the code and the constant table of a shader whose stage is set, or adds to its
/// messages why it cannot.
bool TranslateSpirv(std::span<const uint32_t> spirv, CompiledShader& shader);

} // namespace platform::d3d
