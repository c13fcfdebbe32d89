#pragma once

#include "Core/Layer/ImageLayer.h"

/// A gauge: a picture that fills from the bottom up with a value in a range.
/// Its position counts twice when it is drawn, so one that is to appear at P is placed at P / 2.
class ProgressLayer final : public layer::ImageLayer {
public:
    explicit ProgressLayer(unsigned minimum = 0, unsigned maximum = 0)
        : mMin(minimum), mMax(maximum), mValue(minimum) {}

    /// Both empty the gauge.
    void SetMin(unsigned minimum);
    void SetMax(unsigned maximum);
    /// Returns what did not fit.
    unsigned SetValue(unsigned value);

    unsigned GetMax() const { return mMax; }
    unsigned GetValue() const { return mValue; }
    bool IsFull() const { return mValue == mMax; }
    /// From 0 to 1; an empty range is full.
    float Fraction() const;

private:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

    unsigned mMin;
    unsigned mMax;
    unsigned mValue;
};
