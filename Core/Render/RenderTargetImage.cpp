#include "Core/Render/RenderTargetImage.h"

#include "Core/Render/Render.h"
#include "Core/Render/Texture.h"

namespace render {

RenderTargetImage::RenderTargetImage(Render& render, std::unique_ptr<Texture> texture)
    : Image(std::move(texture)), mRender(render) {
    mProjection.SetIdentity();
}

void RenderTargetImage::SetProjection(const math::Matrix4& projection) {
    mProjection = projection;
    // Shaders know a projection by its address, which has not changed.
    mRender.InvalidateState();
}

} // namespace render
