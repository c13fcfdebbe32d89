/*
 * Steps the number, then fades its text while the counter runs. The share follows the counted
 * value: 30 of a progress of 60 with a full share of 2 gives 1.
 */
#include "Game/Shell/Tweens/CounterAnimator.h"

void CounterAnimator::Update(float seconds) {
    mCounter.Update(seconds);
    if (mCounter.IsRunning() && mAlphaTween && !mAlphaTween->IsFinished()) {
        mCounter.GetText().SetAlpha(mAlphaTween->Step(seconds));
    }
}

float CounterAnimator::GetShare() const {
    if (mCounter.HasTween() && mCounter.IsDone()) {
        return mFullShare;
    }
    return mProgress != 0 ? mFullShare * mCounter.GetValue() / static_cast<float>(mProgress) : 0.0f;
}
