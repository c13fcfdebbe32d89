#pragma once

#include "Core/Animation/AnimData.h"

/// A tween: one number on its way from a start to an end value, after a delay. It is played once.
class Animation {
public:
    Animation(float from, float to, float durationSeconds, float delaySeconds = 0.0f)
        : mFrom(from), mTo(to), mDurationSeconds(durationSeconds), mDelaySeconds(delaySeconds) {}
    /// Along the curve of that name in "data/scene/start_level.scn"; straight when there is none.
    Animation(std::string_view curveName, float from, float to, float durationSeconds, float delaySeconds = 0.0f);

    /// Returns the value. The step that ends the delay counts in full.
    float Step(float seconds);
    /// Only a step finishes a tween, also one that takes no time.
    bool IsFinished() const { return mFinished; }

private:
    animation::SceneHandle mCurveSource;
    /// Runs from 1 down to 0 over one second.
    const animation::Envelope* mCurve = nullptr;
    float mFrom;
    float mTo;
    float mDurationSeconds;
    float mDelaySeconds;
    float mElapsedSeconds = 0.0f;
    float mElapsedDelaySeconds = 0.0f;
    bool mFinished = false;
};
