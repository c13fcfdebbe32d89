#pragma once

#include "Platform/Direct3D/OpenGL/GlProgram.h"
#include "Platform/Direct3D/Resources.h"

#include <map>

namespace platform::d3d {

class GlShader final : public Shader {
public:
    /// No two shaders of a device have the same `id`.
    GlShader(Device& device, GlContext& context, ShaderCode code, uint32_t id);

    const ShaderCode& GetCode() const { return mCode; }
    /// This vertex shader joined with a pixel shader; a pair is linked when it is first asked for.
    const GlProgram& ProgramWith(const GlShader& pixelShader) const;

private:
    GlContext& mContext;
    ShaderCode mCode;
    uint32_t mId;
    mutable std::map<uint32_t, GlProgram> mProgramsByPixelShader;
};

} // namespace platform::d3d
