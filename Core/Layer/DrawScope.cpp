#include "Core/Layer/DrawScope.h"

#include "Core/Layer/Layer.h"

namespace layer {

using render::ShaderMode;

DrawScope::DrawScope(render::Graphics& graphics, const Layer& layer)
    : mGraphics(graphics), mTransform(graphics.GetTransform()), mColor(graphics.GetColor()),
      mTintAmount(graphics.GetTintAmount()), mShaderMode(graphics.GetShaderMode()), mShader(graphics.GetShader()) {
    const render::Color& color = layer.GetColor();
    graphics.SetTransform(&layer.GetWorldTransform());
    graphics.SetColor({color.r, color.g, color.b, layer.GetWorldAlpha()});
    graphics.SetShaderMode(layer.IsTinted() ? ShaderMode::Tint : ShaderMode::Multiply);
    if (layer.IsTinted()) {
        graphics.SetTintAmount(layer.GetTintAmount());
    }
    graphics.SetBlendMode(layer.IsAdditive() ? render::BlendMode::Additive : render::BlendMode::AlphaBlend);
}

DrawScope::~DrawScope() {
    if (mShaderMode == ShaderMode::Explicit) {
        mGraphics.SetShader(mShader);
    } else {
        mGraphics.SetShaderMode(mShaderMode);
    }
    mGraphics.SetTintAmount(mTintAmount);
    mGraphics.SetColor(mColor);
    mGraphics.SetTransform(mTransform);
}

} // namespace layer
