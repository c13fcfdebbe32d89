#pragma once

#include "Core/Widget/Widget.h"

namespace widget {

class Slider;

class SliderListener : public base::Watchable {
public:
    virtual ~SliderListener() = default;

    virtual LFResultEnum OnValueChosen(Slider& /*slider*/, float /*value*/) { return LFResultEnum::Ok; }
    virtual LFResultEnum OnValueChanging(Slider& /*slider*/, float /*value*/) { return LFResultEnum::Ok; }
};

/// Whether a new value is followed by Slider::OnValueChanged.
enum class Notify { No, Yes };

/// A value between a minimum and a maximum. Until it is given a listener, it reports to its two delegates.
class Slider : public Widget, public SliderListener {
public:
    using ValueDelegate = base::SharedPtr<base::Delegate2<Slider&, float, LFResultEnum>>;

    Slider();

    static WidgetTypeId& ClassTypeId();
    const WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    void SetSliderListener(SliderListener* listener) { mSliderListener = listener; }
    void SetValueChosenDelegate(ValueDelegate delegate) { mValueChosen = std::move(delegate); }
    void SetValueChangingDelegate(ValueDelegate delegate) { mValueChanging = std::move(delegate); }

    float GetMinimum() const { return mMinimum; }
    float GetMaximum() const { return mMaximum; }
    float GetValue() const { return mValue; }

    /// Reports to nobody.
    LFResultEnum SetValue(float value, Notify notify);

    /// These two report first, as chosen and as changing; a listener that fails keeps the old value.
    LFResultEnum CommitValue(float value, Notify notify);
    LFResultEnum ChangeValue(float value, Notify notify);

    LFResultEnum OnValueChosen(Slider& slider, float value) override;
    LFResultEnum OnValueChanging(Slider& slider, float value) override;

protected:
    /// Where a derived slider shows the value.
    virtual LFResultEnum OnValueChanged() { return LFResultEnum::Ok; }

private:
    using Report = LFResultEnum (SliderListener::*)(Slider&, float);

    LFResultEnum ReportAndSet(Report report, float value, Notify notify);

    base::WatchPtr<SliderListener> mSliderListener;
    ValueDelegate mValueChosen;
    ValueDelegate mValueChanging;
    float mMinimum = 0.0f;
    float mMaximum = 1.0f;
    float mValue = 0.0f;
};

} // namespace widget
