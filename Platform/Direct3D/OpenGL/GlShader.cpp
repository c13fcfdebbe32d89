/*
 * Links this vertex shader with a pixel shader when the pair is first asked for and keeps the
 * result under the pixel shader's id.
 */
#include "Platform/Direct3D/OpenGL/GlShader.h"

namespace platform::d3d {

GlShader::GlShader(Device& device, GlContext& context, ShaderCode code, uint32_t id)
    : Shader(device, code.stage), mContext(context), mCode(std::move(code)), mId(id) {}

const GlProgram& GlShader::ProgramWith(const GlShader& pixelShader) const {
    // The constructor arguments are used only when the id is new, so a pair that failed to link is
    // kept too and not tried again.
    return mProgramsByPixelShader.try_emplace(pixelShader.mId, mContext, mCode, pixelShader.mCode).first->second;
}

} // namespace platform::d3d
