#pragma once

#include "Core/Gui/GameControl.h"
#include "Core/Widget/Slider.h"
#include "Core/Widget/WidgetHitTestListener.h"
#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Shell/Widgets/SliderLayer.h"

/// The game's horizontal slider. Its bar is filled up to the thumb, which can be dragged and glides to a click on the
/// bar. It reports a changing value while the thumb moves and the chosen one when that has come to rest and is let go.
class TavrinSlider final : public gui::GameControl,
                           public widget::Slider,
                           public widget::WidgetListener,
                           public widget::WidgetHitTestListener {
public:
    TavrinSlider() : GameControl(ItemCount), WidgetHitTestListener(this) {}

    static widget::WidgetTypeId& ClassTypeId();
    const widget::WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    /// Without a bar the thumb runs along the frame.
    LFResultEnum InitFromLayers(file::ImageContainer& layout, std::u16string_view bar, std::u16string_view thumb,
                                std::u16string_view frame);

    LFResultEnum Update(float seconds) override;

private:
    enum Item : std::size_t { Bar, FramePicture, ThumbHolder, ItemCount };

    struct Glide {
        float startX;
        float targetX;
        float durationSeconds;
        float elapsedSeconds = 0.0f;
    };

    LFResultEnum OnValueChanged() override;
    LFResultEnum MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseDrag(const widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                  input::MouseButton button) override;

    LFResultEnum LoadBar(std::u16string_view name);
    LFResultEnum LoadThumb(std::u16string_view name);
    void UpdateEffect(float seconds);
    LFResultEnum UpdateGlide(float seconds);

    float GetThumbX() const { return GetItem(ThumbHolder)->GetX(); }
    float ClampX(float x) const { return std::clamp(x, mLowestX, mHighestX); }
    void SetThumbX(float x);
    /// Places the thumb and reports its value: as chosen once it is at rest and let go, else as changing.
    LFResultEnum MoveThumb(float x);

    SliderLayer* mBar = nullptr;
    layer::ImageLayer mThumb;
    StandingEffect mEffect{"scroll", StandingEffect::Emitter::LoopMode::Loop};
    bool mEffectRunning = false;
    float mLowestX = 0.0f;
    float mHighestX = 0.0f;
    float mPressValue = 0.0f;
    bool mHeld = false;
    float mGrabOffset = 0.0f;
    std::optional<Glide> mGlide;
};
