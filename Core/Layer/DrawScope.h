#pragma once

#include "Core/Render/Graphics.h"

namespace layer {

class Layer;

/// For DrawSelf: gives the draw context a layer's world transform, colour, world alpha, tint and blend mode, and puts
/// back all but the blend mode when it dies.
class DrawScope {
public:
    DrawScope(render::Graphics& graphics, const Layer& layer);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

private:
    render::Graphics& mGraphics;
    const math::Transform* mTransform;
    render::Color mColor;
    float mTintAmount;
    render::ShaderMode mShaderMode;
    render::Shader* mShader;
};

} // namespace layer
