/*
 * Maps the thumb's position to a value and back. Loading the pictures fixes the lowest and highest
 * x; from then on a changed value places the thumb, while a drag or a glide moves the thumb and
 * derives the value from it. A press on the bar starts a glide, which updates carry on and drags
 * can redirect. The thumb's holder keeps the position, and the filled part of the bar and the
 * particle effect follow it.
 */
#include "Game/Shell/Widgets/TavrinSlider.h"

#include "Core/Gui/LayoutLayers.h"
#include "Game/Level/Easing.h"

#include <utility>

namespace {

using render::ParticleEmitter;

constexpr float kGlideUnitsPerSecond = 200.0f;
// The press value takes a tenth of a second from 0 to 1, where the thumb is scaled to 0.95.
constexpr float kPressPerSecond = 10.0f;
constexpr float kPressedShrink = 0.05f;
/// The thumb's pivot lies this far left of its picture's middle.
constexpr int kThumbInset = 2;

} // namespace

widget::WidgetTypeId& TavrinSlider::ClassTypeId() {
    static widget::WidgetTypeId id = widget::WidgetTypeId::Derive(Slider::ClassTypeId());
    return id;
}

LFResultEnum TavrinSlider::InitFromLayers(file::ImageContainer& layout, std::u16string_view bar,
                                          std::u16string_view thumb, std::u16string_view frame) {
    SetLayer(static_cast<Layer*>(this));
    SetListener(this, widget::DrawHooks::On);
    SetCapturesMouse(true);
    // The pictures have no listeners of their own, so that a press arrives in the slider's space.
    GameControlHelper::Init(&layout, *this, nullptr);
    SetHitTestListener(this);

    layer::ImageLayer* framePicture = nullptr;
    LF_TRY(bar.empty() ? LFResultEnum::Ok : LoadBar(bar));
    LF_TRY(LoadItem(FramePicture, frame, &framePicture));
    LF_TRY(LoadThumb(thumb));
    // The frame is dereferenced below, so loading ends here when there is no picture for it.
    LF_TRY(ResultOf(framePicture != nullptr));
    CenterItems();
    framePicture->SetHitTestListener(&GetTrapListener());

    const layer::ImageLayer& track = mBar != nullptr ? *mBar : *framePicture;
    // A track at x 10, 200 wide, with a thumb 20 wide lets the pivot run from 20 to 20 + (200 - 20
    // - 2) = 198.
    mLowestX = track.GetX() + math::Floor(mThumb.GetWidth() / 2);
    // The ends stay at least 1 apart, even on a track narrower than the thumb: MoveThumb divides
    // by their distance, and ClampX needs them in order.
    mHighestX = mLowestX + std::max(1.0f, track.GetWidth() - mThumb.GetWidth() - kThumbInset);
    Layer::AddChild(mEffect);
    // Done once the ends are known, because OnValueChanged needs them to place the thumb.
    return SetValue(GetValue(), widget::Notify::Yes);
}

LFResultEnum TavrinSlider::LoadBar(std::u16string_view name) {
    auto bar = std::make_unique<SliderLayer>();
    base::ImageInfo info;
    LF_TRY(gui::LoadIntoLayer(name, GetLayout(), *bar, gui::Placement::AsInLayout, &info));
    // Taken before ownership passes to the item; the pointer is good for as long as that item
    // lives.
    mBar = bar.get();
    return SetItem(Bar, std::move(bar), info.rect);
}

LFResultEnum TavrinSlider::LoadThumb(std::u16string_view name) {
    base::ImageInfo info;
    LF_TRY(gui::LoadIntoLayer(name, GetLayout(), mThumb, gui::Placement::AtOrigin, &info));
    // A picture of 30 by 20 at (100, 50) has its pivot at (13, 10). The picture moves to (-13,
    // -10) inside a holder at (113, 60), so it still appears where the layout has it, but scales
    // about the pivot.
    const int pivotX = info.rect.width / 2 - kThumbInset;
    const int pivotY = info.rect.height / 2;
    mThumb.SetX(-pivotX);
    mThumb.SetY(-pivotY);

    auto holder = std::make_unique<Layer>();
    holder->SetX(info.rect.x + pivotX);
    holder->SetY(info.rect.y + pivotY);
    holder->AddChild(mThumb);
    return SetItem(ThumbHolder, std::move(holder), info.rect);
}

LFResultEnum TavrinSlider::OnValueChanged() {
    const float range = GetMaximum() - GetMinimum();
    // When minimum and maximum are equal there is nothing to divide by, and the thumb rests at the
    // low end.
    SetThumbX(std::lerp(mLowestX, mHighestX, range != 0.0f ? (GetValue() - GetMinimum()) / range : 0.0f));
    return LFResultEnum::Ok;
}

LFResultEnum TavrinSlider::MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) {
    const Layer* pressed = GetHit().hitLayer.Get();
    mHeld = pressed == mBar || pressed == &mThumb;
    if (mHeld) {
        const float targetX = ClampX(point.x);
        // Any glide under way is dropped; a new one sets out from where the thumb is now.
        mGlide.reset();
        // Keeps a grabbed thumb from jumping: taken at 105 while it stands at 100, it has an
        // offset of 5, and a pointer at 125 then puts it at 120.
        mGrabOffset = pressed == &mThumb ? point.x - GetThumbX() : 0.0f;
        // A glide of 50 units lasts 50 / 200 = 0.25 seconds. None starts when the thumb is already
        // there, so its duration is above 0 when UpdateGlide divides by it.
        if (pressed == mBar && targetX != GetThumbX()) {
            mGlide = Glide{GetThumbX(), targetX, math::Abs(targetX - GetThumbX()) / kGlideUnitsPerSecond};
        }
    }
    capture.relativeToParent = false;
    return WidgetHitTestListener::MakeCaptureInfo(capture, point);
}

LFResultEnum TavrinSlider::OnCaptureMouseDrag(const widget::MouseCapture& capture, const math::Vector3& point) {
    LF_TRY(WidgetListener::OnCaptureMouseDrag(capture, point));
    if (!mHeld) {
        return LFResultEnum::Ok;
    }
    const float x = ClampX(point.x - mGrabOffset);
    // A drag during a glide moves only the goal. Start and timing stay, so the thumb still arrives
    // when it would have.
    if (mGlide) {
        mGlide->targetX = x;
        return LFResultEnum::Ok;
    }
    return MoveThumb(x);
}

LFResultEnum TavrinSlider::OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                            input::MouseButton button) {
    LF_TRY(WidgetListener::OnCaptureMouseUp(capture, point, button));
    // The hold is cleared before MoveThumb runs, which therefore commits the value. With a glide
    // under way the commit is left to the glide's last step.
    return std::exchange(mHeld, false) && !mGlide ? MoveThumb(ClampX(point.x - mGrabOffset)) : LFResultEnum::Ok;
}

LFResultEnum TavrinSlider::Update(float seconds) {
    UpdateEffect(seconds);
    // The thumb does not look pressed while it is still gliding towards the pointer.
    math::MoveTowards(mPressValue, kPressPerSecond * seconds, mHeld && !mGlide ? 1.0f : 0.0f);
    GetItem(ThumbHolder)->SetScaleXY(1.0f - mPressValue * kPressedShrink);
    return UpdateGlide(seconds);
}

void TavrinSlider::UpdateEffect(float seconds) {
    mEffect.Update(seconds);
    const bool inUse = HasHover() || HasCapture() || mGlide;
    // The emitter is told only when use begins or ends, not in the updates between.
    if (std::exchange(mEffectRunning, inUse) != inUse) {
        mEffect.SetState(inUse ? ParticleEmitter::State::Playing : ParticleEmitter::State::Interrupting);
    }
}

LFResultEnum TavrinSlider::UpdateGlide(float seconds) {
    if (!mGlide) {
        return LFResultEnum::Ok;
    }
    const bool arrived = math::MoveTowards(mGlide->elapsedSeconds, seconds, mGlide->durationSeconds);
    const float x =
        std::lerp(mGlide->startX, mGlide->targetX, EaseInOutSine(mGlide->elapsedSeconds / mGlide->durationSeconds));
    // Cleared before the last move, so that MoveThumb sees the thumb at rest and commits the
    // value, unless it is still held.
    if (arrived) {
        mGlide.reset();
    }
    return MoveThumb(x);
}

void TavrinSlider::SetThumbX(float x) {
    GetItem(ThumbHolder)->SetX(x);
    if (mBar != nullptr) {
        // Shows the bar from its left edge to the thumb's pivot: with the bar at 10 and the thumb
        // at 60, a strip 50 wide.
        mBar->SetSourceRect({0.0f, 0.0f, x - mBar->GetX(), mBar->GetHeight()});
    }
    if (ParticleEmitter* emitter = mEffect.GetEmitter()) {
        emitter->SetPosition(x, 0.0f);
    }
}

LFResultEnum TavrinSlider::MoveThumb(float x) {
    SetThumbX(x);
    // The inverse of OnValueChanged: between 20 and 198, a thumb at 109 is halfway, which gives
    // 0.5 for limits of 0 and 1.
    const float value = std::lerp(GetMinimum(), GetMaximum(), (x - mLowestX) / (mHighestX - mLowestX));
    return mHeld || mGlide ? ChangeValue(value, widget::Notify::No) : CommitValue(value, widget::Notify::No);
}
