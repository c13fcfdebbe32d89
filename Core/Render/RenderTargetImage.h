/*
 * Couples a texture that can be drawn on with the projection and the target mapping that go with
 * it.
 */
#pragma once

#include "Core/Base/Math/Matrix4.h"
#include "Core/Render/Image.h"
#include "Core/Render/RenderState.h"

namespace render {

class Render;

/// An image that a `Graphics` can also draw on. Made by `Render::CreateRenderTargetImage`.
class RenderTargetImage final : public Image {
public:
    RenderTargetImage(Render& render, std::unique_ptr<Texture> texture);

    Render& GetRender() const { return mRender; }

    const math::Matrix4& GetProjection() const { return mProjection; }
    void SetProjection(const math::Matrix4& projection);

    const TargetMapping& GetMapping() const { return mMapping; }
    // Stores a copy and, unlike SetProjection, leaves the renderer's state as it is.
    void SetMapping(const TargetMapping& mapping) { mMapping = mapping; }

private:
    Render& mRender;
    math::Matrix4 mProjection;
    TargetMapping mMapping;
};

} // namespace render
