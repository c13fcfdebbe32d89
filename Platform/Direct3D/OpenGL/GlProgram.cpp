/*
 * Builds an OpenGL program from a vertex and a pixel shader and loads its uniforms before a draw.
 * The shaders' entry functions are wrapped in a generated main, which for the vertex shader also
 * copies its outputs to the pixel shader's inputs and corrects the position for OpenGL. Linking
 * fixes the attribute locations, then uniform locations are looked up once and kept for Use.
 */
#include "Platform/Direct3D/OpenGL/GlProgram.h"

#include "Platform/Direct3D/Device.h"
#include "Platform/Direct3D/OpenGL/GlVertexFormat.h"

#include <algorithm>
#include <cstdio>

namespace platform::d3d {
namespace {

// GLSL requires the version directive ahead of all other code, so it starts both sources.
const std::string kVersionLine = "#version 330 core\n";
constexpr const char* kCorrectionUniform = "clip_correction";

/// Direct3D's depth runs from 0 to w, OpenGL's from -w to w.
constexpr const char* kCorrectPosition = R"(
    gl_Position.xy += clip_correction.xy * gl_Position.w;
    gl_Position.y *= clip_correction.z;
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
)";

std::string TypeOf(const ShaderPort& port) {
    return port.components == 1 ? "float" : "vec" + std::to_string(port.components);
}

const ShaderPort* FindOutput(const ShaderCode& code, std::string_view semantic) {
    const auto found = std::find_if(code.outputs.begin(), code.outputs.end(),
                                    [semantic](const ShaderPort& port) { return port.semantic == semantic; });
    return found != code.outputs.end() ? &*found : nullptr;
}

/// What the vertex shader gives for a pixel shader input. The two may differ in width; what is missing reads 0.
std::string ValueFor(const ShaderPort& input, const ShaderCode& vertex) {
    // An input with no matching output becomes zero. A vec4 input fed by a vec2 named uv gives
    // "vec4(uv, 0.0, 0.0)"; a vec2 fed by a vec4 needs no padding, as the GLSL constructor drops
    // the extra components.
    const ShaderPort* const output = FindOutput(vertex, input.semantic);
    if (output == nullptr) {
        return TypeOf(input) + "(0.0)";
    }
    std::string value = TypeOf(input) + "(" + output->variable;
    for (uint32_t component = output->components; component < input.components; ++component) {
        value += ", 0.0";
    }
    return value + ")";
}

std::string MainAroundEntry(const std::string& epilogue) {
    return std::string("void main() {\n    ") + ShaderCode::kEntryFunction + "();\n" + epilogue + "}\n";
}

// The pixel shader's inputs are declared here as outputs under the same names, because GLSL
// matches the two stages by name. The generated main comes last, after everything it refers to.
std::string VertexSource(const ShaderCode& vertex, const ShaderCode& pixel) {
    std::string declarations = std::string("uniform vec3 ") + kCorrectionUniform + ";\n";
    std::string epilogue = kCorrectPosition;
    // In some forms of entry function the compiler has already made this output gl_Position.
    if (const ShaderPort* const position = FindOutput(vertex, "POSITION0")) {
        // This goes in front of the correction, which works on gl_Position. The correction text
        // begins with a line break, so none is added here.
        epilogue.insert(0, "    gl_Position = " + position->variable + ";");
    }
    for (const ShaderPort& input : pixel.inputs) {
        declarations += "out " + TypeOf(input) + " " + input.variable + ";\n";
        epilogue += "    " + input.variable + " = " + ValueFor(input, vertex) + ";\n";
    }
    return kVersionLine + vertex.glsl + declarations + MainAroundEntry(epilogue);
}

/// `query` and `readLog` are the pair of calls for a shader or for a program.
template <typename Query, typename ReadLog>
bool Verify(GLuint object, GLenum step, Query query, ReadLog readLog) {
    GLint succeeded = GL_FALSE;
    query(object, step, &succeeded);
    if (succeeded == GL_FALSE) {
        // A longer log is cut off to fit; OpenGL ends it with a zero either way.
        std::array<char, 1024> log{};
        readLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
        std::fprintf(stderr, "OpenGL refused a shader: %s\n", log.data());
    }
    return succeeded != GL_FALSE;
}

} // namespace

// mProgram has to be declared before mLinked, because Link already uses the program's name. When
// linking fails the locations are never looked up, so callers must check IsLinked before Use.
GlProgram::GlProgram(GlContext& context, const ShaderCode& vertex, const ShaderCode& pixel)
    : mProgram(context, GlKind::Program), mLinked(Link(vertex, pixel)) {
    if (!mLinked) {
        return;
    }
    mCorrectionLocation = Locate(kCorrectionUniform);
    for (const ShaderCode* code : {&vertex, &pixel}) {
        mRegisters[static_cast<size_t>(code->stage)] = {Locate(code->constantArray),
                                                        static_cast<GLsizei>(code->constantRegisters)};
    }
    // glUniform1i writes to the program in use. Sampler number n reads texture unit n, the same
    // numbering by which the device binds textures, and the setting stays with the program.
    glUseProgram(mProgram.Name());
    for (size_t sampler = 0; sampler < pixel.samplers.size(); ++sampler) {
        glUniform1i(Locate(pixel.samplers[sampler]), static_cast<GLint>(sampler));
    }
}

// Uniform values belong to each program while the constant registers belong to the device, so the
// registers are copied on every use.
void GlProgram::Use(const Device& device, const ClipCorrection& correction) const {
    glUseProgram(mProgram.Name());
    glUniform3f(mCorrectionLocation, correction.shiftX, correction.shiftY, correction.scaleY);
    for (const ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Pixel}) {
        const Registers& registers = mRegisters[static_cast<size_t>(stage)];
        if (registers.count != 0) {
            // The count is in registers of four floats, starting at register 0: a count of 8
            // copies the first 32 floats.
            glUniform4fv(registers.location, registers.count, device.GetConstants(stage).data());
        }
    }
}

bool GlProgram::Attach(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(mProgram.Name(), shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
    return Verify(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

bool GlProgram::Link(const ShaderCode& vertex, const ShaderCode& pixel) {
    if (!Attach(GL_VERTEX_SHADER, VertexSource(vertex, pixel)) ||
        !Attach(GL_FRAGMENT_SHADER, kVersionLine + pixel.glsl + MainAroundEntry(""))) {
        return false;
    }
    for (const ShaderPort& input : vertex.inputs) {
        if (const std::optional<GLuint> attribute = AttributeOfSemantic(input.semantic)) {
            // Bound locations take effect at the next link, so this comes before glLinkProgram.
            // Fixing them by semantic lets the vertex format be set without asking the program.
            glBindAttribLocation(mProgram.Name(), *attribute, input.variable.c_str());
        }
    }
    glLinkProgram(mProgram.Name());
    return Verify(mProgram.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GLint GlProgram::Locate(const std::string& uniform) const {
    // Gives -1 for a uniform that the linker dropped as unused, and OpenGL silently ignores writes
    // to that location.
    return glGetUniformLocation(mProgram.Name(), uniform.c_str());
}

} // namespace platform::d3d
