/*
 * Works out the picture offsets of a chip from the time passed. Wobble and swing scale a sine by a
 * strength that fades in and out, and a nudge follows one progress value out, through its hold and
 * back. Update must go on being called after a motion is switched off, since the fading and the
 * way back happen there.
 */
#include "Game/Level/Chips/ChipMotions.h"

#include "Core/Base/Math/Random.h"
#include "Game/Level/Easing.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

constexpr float kWobblePixels = 1.0f;
constexpr float kWobbleMaxRadiansPerSecond = 40.0f;
constexpr float kWobbleRateChangePerSecond = 100.0f;

constexpr float kSwingPixels = 2.0f;
constexpr float kSwingRadiansPerSecond = 10.0f;
constexpr float kSwingMaxPixelsPerSecond = 50.0f;
constexpr float kSwingPixelsPerRadian = 200.0f;

float RandomWobbleRate() {
    return math::RandomFloat(kWobbleMaxRadiansPerSecond / 2, kWobbleMaxRadiansPerSecond);
}

/// Fades a motion in or out; false for one that is at rest.
bool Fade(float& strength, bool active, float dt) {
    // The frame in which the strength falls to zero still returns true, which lets ChipSwing set
    // its target offset to zero before it rests.
    if (strength == 0.0f && !active) {
        return false;
    }
    math::MoveTowards(strength, dt / kFadeSeconds, active ? 1.0f : 0.0f);
    return true;
}

} // namespace

ChipWobble::ChipWobble() {
    for (Axis& axis : mAxes) {
        axis.rate = RandomWobbleRate();
        axis.targetRate = RandomWobbleRate();
    }
}

float ChipWobble::Axis::Advance(float dt) {
    // The rate wanders between 20 and 40 radians per second and draws a new goal when it gets to
    // the old one. Crossing the whole range takes 0.2 seconds.
    if (math::MoveTowards(rate, dt * kWobbleRateChangePerSecond, targetRate)) {
        targetRate = RandomWobbleRate();
    }
    phase += dt * rate;
    return math::Sin(phase);
}

math::Vector3 ChipWobble::Update(float dt) {
    if (!Fade(mStrength, mActive, dt)) {
        return {};
    }
    return math::Vector3{mAxes[0].Advance(dt), mAxes[1].Advance(dt), 0.0f} * (kWobblePixels * mStrength);
}

void ChipSwing::Aim(const math::Vector3& direction, float distance) {
    mDirection = direction;
    // A chip 100 pixels away starts half a radian into the swing.
    mPhase = distance / kSwingPixelsPerRadian;
}

math::Vector3 ChipSwing::Update(float dt) {
    if (Fade(mStrength, mActive, dt)) {
        mPhase += dt * kSwingRadiansPerSecond;
        const math::Vector3 unit = mDirection.Equals({}) ? math::Vector3{math::Sin(mPhase), math::Cos(mPhase), 0.0f}
                                                         : mDirection * math::Sin(mPhase);
        mTargetOffset = unit * (kSwingPixels * mStrength);
    }
    // The offset follows its target at a limited speed, because a new aim can make direction and
    // phase jump. This also runs after the fade, to bring the picture home.
    math::MoveTowards(mOffset.x, dt * kSwingMaxPixelsPerSecond, mTargetOffset.x);
    math::MoveTowards(mOffset.y, dt * kSwingMaxPixelsPerSecond, mTargetOffset.y);
    return mOffset;
}

void ChipNudge::Start(const math::Vector3& offset) {
    mOffset = offset;
    mProgress = 0.0f;
    mHold = mTiming.holdSeconds;
    mGoingOut = true;
}

math::Vector3 ChipNudge::Update(float dt) {
    // A nudge that was not started has progress 0 and so gives no offset.
    if (!mGoingOut) {
        math::MoveTowards(mProgress, dt / mTiming.backSeconds, 0.0f);
        return mOffset * EaseInOutSine(mProgress);
    }
    // The hold counts down once the way out is complete. The push, for instance, takes 0.2 seconds
    // out, holds for 0.2 and takes 0.5 back.
    if (math::MoveTowards(mProgress, dt / mTiming.outSeconds, 1.0f) && math::MoveTowards(mHold, dt, 0.0f)) {
        mGoingOut = false;
    }
    return mOffset * EaseOutSine(mProgress);
}
