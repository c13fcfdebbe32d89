/*
 * Places a figure's tiles around the mean of their cell centres, so that the whole figure can be
 * moved and scaled as one layer. FlyTo sets the goal, and Update first flies there and then fades.
 */
#include "Game/Level/Figures/Shape.h"

#include "Game/Level/Easing.h"

namespace {

constexpr float kPixelsPerSecond = 500.0f;
constexpr float kFadeSeconds = 0.2f;

} // namespace

Shape::Shape(FigureKind kind, const render::Image& tile, const Centres& centres) : mKind(kind) {
    for (const math::Vector3& centre : centres) {
        mStart += centre * (1.0f / kFigureLength);
    }
    SetPosition(mStart);
    for (std::size_t index = 0; index < kFigureLength; ++index) {
        layer::ImageLayer& image = mCellImages[index];
        image.SetImage(&tile);
        // Images are placed by their corner, hence the shift by half their size, rounded up to
        // whole pixels.
        const math::Vector3 half = {math::Ceil(image.GetWidth() / 2), math::Ceil(image.GetHeight() / 2), 0.0f};
        image.SetPosition(centres[index] - half - mStart);
        AddChild(image);
    }
}

void Shape::FlyTo(const math::Vector3& target, math::Vector2 tileSize) {
    mTarget = target;
    // The mean of both ratios: an 80 x 80 tile bound for 40 x 20 gets (0.5 + 0.25) / 2 = 0.375.
    mTargetScale = (tileSize.x / mCellImages[0].GetWidth() + tileSize.y / mCellImages[0].GetHeight()) / 2;
}

void Shape::Update(float dt) {
    const math::Vector3 way = mTarget - mStart;
    // Progress is a share of the way, so a flight of 1000 pixels takes 2 s.
    if (math::MoveTowards(mProgress, dt * kPixelsPerSecond / way.Length(), 1.0f)) {
        math::MoveTowards(mFade, dt / kFadeSeconds, 1.0f);
        SetAlpha(1.0f - EaseInSine(mFade));
    }
    const float eased = EaseInOutSine(mProgress);
    SetPosition(mStart + way * eased);
    SetScaleXY(std::lerp(1.0f, mTargetScale, eased));
}
