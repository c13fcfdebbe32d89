/*
 * Turns a list of keys and a time into one value. Evaluate sends a time within the keyed range to
 * Interpolate and a time outside it to Extrapolate, which answers from the edge key or lets Cycle
 * fold the time back into the range. Interval holds the arithmetic for two neighbouring keys and
 * looks one key further on either side to shape the tangents. It borrows the keys, so it must not
 * outlive them.
 */
#include "Core/Animation/Envelope.h"

#include <cmath>
#include <span>

namespace animation {
namespace {

using Behaviour = Envelope::Behaviour;
using Keys = std::span<const EnvelopeKey>;
using Shape = EnvelopeKey::Shape;

// How far past a key a time still belongs to the interval that ends there.
constexpr float kKeyToleranceSeconds = 0.0002f;
constexpr float kBezierToleranceSeconds = 0.0001f;
// A handle with a time offset up to this counts as upright. The slope below is its reciprocal, so
// the two branches of HandleTangent agree in size at the limit.
constexpr float kUprightHandleSeconds = 0.00001f;
constexpr float kUprightHandleSlope = 100000.0f;
/// More than a float's precision can use.
constexpr int kMostHalvings = 32;

// Expanded into a polynomial in t: at 0 only start is left, and at 1 the terms add up to end.
// Bezier2DAt uses it for times as well as for values.
float CubicBezier(float start, float control1, float control2, float end, float t) {
    const float c = 3 * (control1 - start);
    const float b = 3 * (control2 - control1) - c;
    const float a = end - start - c - b;
    return ((a * t + b) * t + c) * t + start;
}

/// The stretch between two neighbouring keys.
class Interval {
public:
    Interval(Keys keys, std::size_t first)
        : mFrom(keys[first]), mTo(keys[first + 1]), mPrevious(first > 0 ? &keys[first - 1] : nullptr),
          mNext(first + 2 < keys.size() ? &keys[first + 2] : nullptr), mLength(mTo.time - mFrom.time),
          mRise(mTo.value - mFrom.value) {}

    // Needs at least two keys. The search stops at the last interval, so a later time gets that
    // one, and an early time gets the first.
    static Interval Around(Keys keys, float time) {
        std::size_t first = 0;
        while (first + 2 < keys.size() && keys[first + 1].time + kKeyToleranceSeconds < time) {
            ++first;
        }
        return {keys, first};
    }

    float ValueAt(float time) const {
        if (time == mFrom.time) {
            return mFrom.value;
        }
        // Keys may share a time. Leaving here keeps the division below from dividing by zero.
        if (time == mTo.time || mLength == 0.0f) {
            return mTo.value;
        }
        const float u = (time - mFrom.time) / mLength;
        // The key that ends the interval picks the curve, while the tangent at either end follows
        // the shape of the key at that end.
        switch (mTo.shape) {
        case Shape::Tcb:
        case Shape::Hermite:
        case Shape::Bezier:
            return HermiteAt(u);
        case Shape::Linear:
            return mFrom.value + u * mRise;
        case Shape::Stepped:
            return mFrom.value;
        case Shape::Bezier2D:
            return Bezier2DAt(time);
        }
        // Reached only by a shape number outside the enumeration.
        return 0.0f;
    }

    // Tangents are measured per interval, so dividing by its length gives the change per second.
    // Keys at the same time can make this infinite or NaN, which Evaluate turns into 0.
    float StartSlope() const { return Outgoing() / mLength; }
    float EndSlope() const { return Incoming() / mLength; }

private:
    // The tangent is scaled by this interval's share of the time from the previous key to the
    // next. With values 0, 2, 8 at seconds 0, 1, 4, the second interval has ratio 3/4, and a
    // Linear key gives 0.75 * (2 + 6) = 6, the rise of the straight line. Without a previous key
    // the ratio is 1 and the earlier rise is 0.
    float Outgoing() const {
        const float ratio = mPrevious != nullptr ? mLength / (mTo.time - mPrevious->time) : 1.0f;
        const float riseBefore = mPrevious != nullptr ? mFrom.value - mPrevious->value : 0.0f;
        const auto& p = mFrom.p;
        switch (mFrom.shape) {
        case Shape::Tcb:
            return ratio * (1 - p[0]) * ((1 + p[1]) * (1 + p[2]) * riseBefore + (1 - p[1]) * (1 - p[2]) * mRise);
        case Shape::Hermite:
        case Shape::Bezier:
            return ratio * p[1];
        case Shape::Linear:
            return ratio * (riseBefore + mRise);
        case Shape::Bezier2D:
            return HandleTangent(p[2], p[3]);
        default:
            return 0.0f;
        }
    }

    // Mirrors Outgoing at the other end: the neighbour is the key after the interval, and the
    // incoming parameters are used.
    float Incoming() const {
        const float ratio = mNext != nullptr ? mLength / (mNext->time - mFrom.time) : 1.0f;
        const float riseAfter = mNext != nullptr ? mNext->value - mTo.value : 0.0f;
        const auto& p = mTo.p;
        switch (mTo.shape) {
        case Shape::Tcb:
            return ratio * (1 - p[0]) * ((1 + p[1]) * (1 - p[2]) * riseAfter + (1 - p[1]) * (1 + p[2]) * mRise);
        case Shape::Hermite:
        case Shape::Bezier:
            return ratio * p[0];
        case Shape::Linear:
            return ratio * (riseAfter + mRise);
        case Shape::Bezier2D:
            return HandleTangent(p[0], p[1]);
        default:
            return 0.0f;
        }
    }

    // Converts a handle to a rise over the whole interval. Offsets of 0.5 seconds and 2 in value
    // over 3 seconds give 2 * 3 / 0.5 = 12.
    float HandleTangent(float timeOffset, float valueOffset) const {
        const float rise = valueOffset * mLength;
        return std::fabs(timeOffset) > kUprightHandleSeconds ? rise / timeOffset : rise * kUprightHandleSlope;
    }

    float HermiteAt(float u) const {
        const float u2 = u * u;
        const float u3 = u2 * u;
        // Halfway, at u = 0.5, both values weigh 0.5, and the tangents weigh 0.125 and -0.125.
        const float toWeight = 3 * u2 - 2 * u3;
        return (1 - toWeight) * mFrom.value + toWeight * mTo.value + (u3 - 2 * u2 + u) * Outgoing() +
               (u3 - u2) * Incoming();
    }

    float Bezier2DAt(float time) const {
        const bool hasHandle = mFrom.shape == Shape::Bezier2D;
        // A starting key of another shape has no handle, so its control point is put a third of
        // the way along.
        const float controlTime = mFrom.time + (hasHandle ? mFrom.p[2] : mLength / 3);
        const float controlValue = mFrom.value + (hasHandle ? mFrom.p[3] : mFrom.p[1] / 3);

        float t = 0.5f;
        float step = 0.25f;
        // Time is itself a cubic in t, so t is found by halving. With control times 1 and 2
        // between 0 and 3, looking for 0.75 tries t = 0.5, which gives 1.5, then 0.25, which hits.
        // The limit ends the search even when the curve never comes close enough.
        for (int i = 0; i < kMostHalvings; ++i, step /= 2) {
            const float miss = CubicBezier(mFrom.time, controlTime, mTo.time + mTo.p[0], mTo.time, t) - time;
            if (std::fabs(miss) <= kBezierToleranceSeconds) {
                break;
            }
            t += miss > 0 ? -step : step;
        }
        return CubicBezier(mFrom.value, controlValue, mTo.value + mTo.p[1], mTo.value, t);
    }

    const EnvelopeKey& mFrom;
    const EnvelopeKey& mTo;
    const EnvelopeKey* mPrevious;
    const EnvelopeKey* mNext;
    // Computed through mFrom and mTo, so it must stay declared after them.
    float mLength;
    float mRise;
};

float Interpolate(Keys keys, float time) {
    return Interval::Around(keys, time).ValueAt(time);
}

float Cycle(Keys keys, Behaviour behaviour, float time) {
    const EnvelopeKey& first = keys.front();
    const EnvelopeKey& last = keys.back();
    const double span = last.time - first.time;
    // Rounding down keeps the phase within the range before the first key too. For keys from 10 to
    // 14, time 9 is cycle -1 with phase 3, so Repeat reads 13. Oscillate runs odd cycles backwards
    // and reads 11.
    const double cycles = span != 0 ? std::floor((time - first.time) / span) : 0;
    double phase = span != 0 ? time - first.time - cycles * span : 0;
    if (behaviour == Behaviour::Oscillate && std::fmod(cycles, 2) != 0) {
        phase = span - phase;
    }
    const float offset =
        behaviour == Behaviour::OffsetRepeat ? static_cast<float>(cycles) * (last.value - first.value) : 0.0f;
    return Interpolate(keys, first.time + static_cast<float>(phase)) + offset;
}

// Needs two keys or more, which Evaluate ensures, because Linear builds an interval at either end.
float Extrapolate(Keys keys, Behaviour behaviour, float time) {
    const bool before = time < keys.front().time;
    const EnvelopeKey& edge = before ? keys.front() : keys.back();
    switch (behaviour) {
    case Behaviour::Reset:
        return 0.0f;
    case Behaviour::Constant:
        return edge.value;
    case Behaviour::Repeat:
    case Behaviour::Oscillate:
    case Behaviour::OffsetRepeat:
        return Cycle(keys, behaviour, time);
    case Behaviour::Linear:
        return edge.value + (time - edge.time) *
                                (before ? Interval(keys, 0).StartSlope() : Interval(keys, keys.size() - 2).EndSlope());
    }
    // A behaviour number outside the enumeration continues the curve of the nearest interval.
    return Interpolate(keys, time);
}

} // namespace

float Envelope::Evaluate(float seconds) const {
    float value = 0.0f;
    if (keys.size() < 2) {
        value = keys.empty() ? 0.0f : keys.front().value;
    } else if (seconds < keys.front().time) {
        value = Extrapolate(keys, preBehaviour, seconds);
    } else if (seconds > keys.back().time) {
        value = Extrapolate(keys, postBehaviour, seconds);
    } else {
        value = Interpolate(keys, seconds);
    }
    // Damaged keys or a NaN time can lead to infinities or NaN; callers get 0 instead.
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace animation
