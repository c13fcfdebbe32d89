#include "Game/Shell/Tweens/Animation.h"

#include "Game/Services.h"

#include <algorithm>
#include <cmath>

Animation::Animation(std::string_view curveName, float from, float to, float durationSeconds, float delaySeconds)
    : Animation(from, to, durationSeconds, delaySeconds) {
    if (Succeeded(animation::LoadScene(u"data/scene/start_level.scn", Services().render, mCurveSource))) {
        const animation::AnimObject* object = mCurveSource->FindObject(curveName);
        mCurve = object != nullptr ? &object->dissolve : nullptr;
    }
}

float Animation::Step(float seconds) {
    mElapsedDelaySeconds = std::min(mDelaySeconds, mElapsedDelaySeconds + seconds);
    if (mElapsedDelaySeconds < mDelaySeconds) {
        return mFrom;
    }
    mElapsedSeconds = std::min(mDurationSeconds, mElapsedSeconds + seconds);
    mFinished = mElapsedSeconds >= mDurationSeconds;
    const float share = mFinished ? 1.0f : mElapsedSeconds / mDurationSeconds;
    return std::lerp(mFrom, mTo, mCurve != nullptr ? 1.0f - mCurve->Evaluate(share) : share);
}
