#include "Game/Shell/Tweens/LayerAnimator.h"

#include "Core/Layer/Layer.h"

namespace {

/// A finished tween makes way in the update after its last.
std::optional<float> Step(std::deque<Animation>& queue, float seconds) {
    if (!queue.empty() && queue.front().IsFinished()) {
        queue.pop_front();
    }
    return queue.empty() ? std::nullopt : std::optional(queue.front().Step(seconds));
}

} // namespace

void LayerAnimator::Update(float seconds) {
    if (!mRunning) {
        return;
    }
    if (const auto x = Step(mX, seconds)) {
        mLayer->SetX(*x);
    }
    if (const auto alpha = Step(mAlpha, seconds)) {
        mLayer->SetAlpha(*alpha);
    }
}
