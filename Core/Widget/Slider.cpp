/*
 * Stores a slider's value and reports it to a listener. CommitValue and ChangeValue differ in the
 * listener method that they hand to ReportAndSet, which reports first and stores afterwards
 * through SetValue. A new slider is its own listener and passes the reports on to its delegates.
 */
#include "Core/Widget/Slider.h"

namespace widget {
namespace {

LFResultEnum InvokeIfSet(const Slider::ValueDelegate& delegate, Slider& slider, float value) {
    // A copy, as the call may delete the slider.
    const Slider::ValueDelegate held = delegate; // NOLINT(performance-unnecessary-copy-initialization)
    return held ? held->Invoke(slider, value) : LFResultEnum::Ok;
}

} // namespace

Slider::Slider() : mSliderListener(this) {
    SetCapturesMouse(true);
}

WidgetTypeId& Slider::ClassTypeId() {
    static WidgetTypeId id = WidgetTypeId::Derive(Widget::ClassTypeId());
    return id;
}

LFResultEnum Slider::SetValue(float value, Notify notify) {
    mValue = value;
    return notify == Notify::Yes ? OnValueChanged() : LFResultEnum::Ok;
}

LFResultEnum Slider::CommitValue(float value, Notify notify) {
    return ReportAndSet(&SliderListener::OnValueChosen, value, notify);
}

LFResultEnum Slider::ChangeValue(float value, Notify notify) {
    return ReportAndSet(&SliderListener::OnValueChanging, value, notify);
}

LFResultEnum Slider::ReportAndSet(Report report, float value, Notify notify) {
    const base::WatchPtr<Widget> self(this);
    // With no listener, or one that has died, the value is still stored.
    if (mSliderListener) {
        LF_TRY((*mSliderListener.*report)(*this, value));
    }
    // The report may have deleted the slider, and then no member may be touched.
    return self ? SetValue(value, notify) : LFResultEnum::Ok;
}

LFResultEnum Slider::OnValueChosen(Slider& slider, float value) {
    return InvokeIfSet(mValueChosen, slider, value);
}

LFResultEnum Slider::OnValueChanging(Slider& slider, float value) {
    return InvokeIfSet(mValueChanging, slider, value);
}

} // namespace widget
