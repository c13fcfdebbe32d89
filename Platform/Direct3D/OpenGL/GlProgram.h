#pragma once

#include "Platform/Direct3D/OpenGL/GlObject.h"
#include "Platform/Direct3D/ShaderCode.h"

#include <array>

namespace platform::d3d {

class Device;

/// What turns a Direct3D clip position into an OpenGL one.
struct ClipCorrection {
    /// Half a pixel, in clip units.
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    /// -1 when the target's first row is its top row.
    float scaleY = 1.0f;
};

/// A vertex and a pixel shader joined by their semantics.
class GlProgram {
public:
    /// Says on standard error why the two cannot be linked.
    GlProgram(GlContext& context, const ShaderCode& vertex, const ShaderCode& pixel);

    bool IsLinked() const { return mLinked; }
    /// Selects the program and hands it the device's constants.
    void Use(const Device& device, const ClipCorrection& correction) const;

private:
    struct Registers {
        GLint location = -1;
        GLsizei count = 0;
    };

    bool Attach(GLenum type, const std::string& source);
    bool Link(const ShaderCode& vertex, const ShaderCode& pixel);
    GLint Locate(const std::string& uniform) const;

    GlObject mProgram;
    bool mLinked;
    GLint mCorrectionLocation = -1;
    std::array<Registers, 2> mRegisters;
};

} // namespace platform::d3d
