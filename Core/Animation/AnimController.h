#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <vector>

namespace animation {

class Anim {
public:
    virtual ~Anim() = default;
    virtual LFResultEnum Apply(float seconds) = 0;
};

class TimeController {
public:
    virtual ~TimeController() = default;

    virtual void Set(float seconds) { mSeconds = seconds; }
    virtual float Get() const { return static_cast<float>(mSeconds); }
    virtual void Advance(float seconds) { mSeconds += seconds; }

private:
    /// A float would stop counting short frames within hours.
    double mSeconds = 0.0;
};

/// Plays the animations that it owns by a borrowed clock.
class AnimController {
public:
    explicit AnimController(const TimeController& time) : mTime(time) {}

    void Add(std::unique_ptr<Anim> anim) { mAnims.push_back(std::move(anim)); }
    void Clear() { mAnims.clear(); }

    LFResultEnum Apply() {
        for (const auto& anim : mAnims) {
            LF_TRY(anim->Apply(mTime.Get()));
        }
        return LFResultEnum::Ok;
    }

private:
    const TimeController& mTime;
    std::vector<std::unique_ptr<Anim>> mAnims;
};

} // namespace animation
