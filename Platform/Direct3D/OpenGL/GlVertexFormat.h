#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <string_view>

namespace platform::d3d {

/// The attribute through which a vertex element reaches the shader input of this semantic; none for a semantic that
/// no flexible vertex format supplies.
std::optional<GLuint> AttributeOfSemantic(std::string_view semantic);

/// Points the attributes at the elements of the bound array buffer and turns the others off.
void ApplyVertexFormat(uint32_t fvf, uint32_t stride);

} // namespace platform::d3d
