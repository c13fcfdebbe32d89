#pragma once

#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/Frame.h"

/// A dark rectangle in game coordinates, whatever its transform; its alpha is the shade's.
class PauseShadow final : public layer::RectHitLayer {
public:
    using RectHitLayer::RectHitLayer;

    LFResultEnum Draw(render::Graphics& graphics) override;

    /// Fades in and out over a progress from 0 to 1.
    void SetProgress(float progress);
};

/// The pause overlay of a screen, which owns it. A click fades it out, and that ends the pause.
class ShadowFrame final : public widget::Frame, public widget::WidgetListener, public layer::HitTestListener {
public:
    ShadowFrame();

    /// For the screen's update: puts the overlay up when a pause has begun, and tells whether the screen is to wait.
    bool ShowWhilePaused();

    LFResultEnum Update(float seconds) override;
    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseUp(const math::Vector3& point, input::MouseButton button) override;

private:
    void ApplyProgress();

    PauseShadow mShade;
    layer::TextLayer mTitle;
    layer::TextLayer mHint;
    bool mShowing = false;
    bool mPressed = false;
    float mProgress = 0.0f;
};
