#pragma once

// The small movements of a chip's picture about the chip's position. Each Update returns its offset for the frame, in
// pixels; the chip adds them up.

#include "Core/Base/Math/Vector3.h"

#include <array>

/// The jitter of a selected chip.
class ChipWobble {
public:
    ChipWobble();

    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    math::Vector3 Update(float dt);

private:
    /// A sine whose rate drifts at random.
    struct Axis {
        float Advance(float dt);

        float phase = 0.0f;
        float rate = 0.0f;
        float targetRate = 0.0f;
    };

    std::array<Axis, 2> mAxes;
    float mStrength = 0.0f;
    bool mActive = false;
};

/// The swing of a chip toward the bonus chips that would hit it.
class ChipSwing {
public:
    /// Without a direction it circles. A chip farther away swings out of step with a nearer one.
    void Aim(const math::Vector3& direction, float distance);
    void SetActive(bool active) { mActive = active; }
    math::Vector3 Update(float dt);

private:
    math::Vector3 mDirection;
    math::Vector3 mOffset;
    math::Vector3 mTargetOffset;
    float mPhase = 0.0f;
    float mStrength = 0.0f;
    bool mActive = false;
};

/// Out to an offset and back: the dip of a landing chip, and the push of a blast.
class ChipNudge {
public:
    struct Timing {
        float outSeconds;
        float holdSeconds;
        float backSeconds;
    };

    explicit ChipNudge(const Timing& timing) : mTiming(timing) {}

    void Start(const math::Vector3& offset);
    /// Includes the hold.
    bool IsGoingOut() const { return mGoingOut; }
    math::Vector3 Update(float dt);

private:
    Timing mTiming;
    math::Vector3 mOffset;
    float mProgress = 0.0f;
    float mHold = 0.0f;
    bool mGoingOut = false;
};
