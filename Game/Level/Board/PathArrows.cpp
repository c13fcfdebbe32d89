/*
 * Keeps the points of the path and draws a picture around the middle of each step, turned to
 * follow it. Update works out the time and strength of the swing, and DrawSelf turns them into a
 * shift along the step.
 */
#include "Game/Level/Board/PathArrows.h"

#include "Core/Gui/LayoutLayers.h"
#include "Core/Layer/DrawScope.h"
#include "Game/Level/Rules/ColourGroups.h"

namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kSwingRadiansPerSecond = 10.0f;
constexpr float kSwingRadiansPerStep = 0.5f;
constexpr float kSwingCells = 0.03f;

} // namespace

LFResultEnum PathArrows::Init(file::ImageContainer& layout, std::size_t maxPoints) {
    mPoints.reserve(maxPoints);
    return gui::LoadImage(u"field/arrow/arrow", &layout, mImage);
}

void PathArrows::Update(float dt) {
    const bool isMove = mPoints.size() >= kMinPathLength;
    // The clock drops to zero at once, while the swing fades over a tenth of a second.
    mTime = isMove ? mTime + dt : 0.0f;
    math::MoveTowards(mAmplitude, dt / kSettleSeconds, isMove ? 1.0f : 0.0f);
}

LFResultEnum PathArrows::DrawSelf(render::Graphics& graphics) {
    const layer::DrawScope scope(graphics, *this);
    for (std::size_t index = 1; index < mPoints.size(); ++index) {
        const math::Vector3 step = mPoints[index] - mPoints[index - 1];
        const float phase = kSwingRadiansPerSecond * mTime + kSwingRadiansPerStep * static_cast<float>(index);
        // The shift is at most 0.03 of the step: on one of 100 pixels the arrow stays between 47
        // and 53.
        const math::Vector3 at = mPoints[index - 1] + step * (0.5f - math::Sin(phase) * mAmplitude * kSwingCells);
        // With x passed first, a step straight down gives the angle 0.
        graphics.DrawImage(*mImage)
            .Align(render::Alignment::Center, render::Alignment::Center)
            .Transform2D()
            .Rotate(math::Atan2(step.x, step.y))
            .Translate(at.x, at.y);
    }
    return LFResultEnum::Ok;
}
