/*
 * Marks the variable and its shader together, keeping both flags in step.
 */
#include "Core/Render/Shaders/ShaderVariable.h"

#include "Core/Render/Shaders/ShaderImpl.h"

namespace render {

void ShaderVariable::SetChanged() {
    mChanged = true;
    mShader.SetChanged();
}

} // namespace render
