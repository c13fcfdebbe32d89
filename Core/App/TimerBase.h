#pragma once

namespace app {

/// What every timer tells, whatever it counts with.
class TimerBase {
public:
    /// The seconds between the last two ticks, neither clamped nor smoothed.
    float GetFrameTime() const { return mFrameSeconds; }

protected:
    void SetFrameTime(float seconds) { mFrameSeconds = seconds; }

private:
    float mFrameSeconds = 0.0f;
};

} // namespace app
