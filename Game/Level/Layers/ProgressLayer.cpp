/*
 * Keeps a value within a range and draws the matching lower part of a picture.
 */
#include "Game/Level/Layers/ProgressLayer.h"

#include "Core/Layer/DrawScope.h"

#include <algorithm>

void ProgressLayer::SetMin(unsigned minimum) {
    mMin = minimum;
    mValue = minimum;
}

void ProgressLayer::SetMax(unsigned maximum) {
    mMax = maximum;
    mValue = mMin;
}

// With a range of 10 to 50, a value of 60 stores 50 and returns 10; a value of 4 stores 10 and
// returns 0.
unsigned ProgressLayer::SetValue(unsigned value) {
    const unsigned taken = std::min(value, mMax);
    mValue = std::max(taken, mMin);
    return value - taken;
}

float ProgressLayer::Fraction() const {
    // The test for full also keeps an empty range from dividing by zero.
    return IsFull() ? 1.0f : static_cast<float>(mValue - mMin) / static_cast<float>(mMax - mMin);
}

LFResultEnum ProgressLayer::DrawSelf(render::Graphics& graphics) {
    if (GetImage() != nullptr) {
        const float emptyHeight = (1.0f - Fraction()) * GetHeight();
        const layer::DrawScope scope(graphics, *this);
        graphics.DrawImageRect(*GetImage(), 0.0f, emptyHeight, GetWidth(), GetHeight() - emptyHeight)
            .Translate2D(GetX(), GetY() + emptyHeight);
    }
    return LFResultEnum::Ok;
}
