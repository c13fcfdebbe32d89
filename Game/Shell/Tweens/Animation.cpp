/*
 * Turns elapsed time into a value between two ends. A step first uses up the delay, then advances
 * the run time, whose share of the duration picks the point between start and end. A named curve,
 * borrowed from the scene that the tween holds, can bend that share.
 */
#include "Game/Shell/Tweens/Animation.h"

#include "Core/Resource/ResourceManager.h"
#include "Game/Services.h"

#include <algorithm>
#include <cmath>

Animation::Animation(std::string_view curveName, float from, float to, float durationSeconds, float delaySeconds)
    : Animation(from, to, durationSeconds, delaySeconds) {
    // Held also when the scene cannot be used, so that the tweens that a dialog builds together share one refusal.
    mCurveSource = resource::ResourceManager::Instance().Get<animation::AnimData>(u"data/scene/start_level.scn");
    if (!mCurveSource) {
        return;
    }
    mCurveSource->SetRender(Services().render);
    if (Succeeded(mCurveSource->EnsureLoaded())) {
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
    // A duration of 0 finishes here in its first step, which keeps it away from the division
    // below.
    mFinished = mElapsedSeconds >= mDurationSeconds;
    const float share = mFinished ? 1.0f : mElapsedSeconds / mDurationSeconds;
    // The curve falls, hence the inversion: a curve value of 0.25 between 10 and 20 gives 17.5.
    return std::lerp(mFrom, mTo, mCurve != nullptr ? 1.0f - mCurve->Evaluate(share) : share);
}
