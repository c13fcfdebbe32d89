#pragma once

#include <cstdint>
#include <vector>

namespace animation {

/// Laid out as in a scene file.
struct EnvelopeKey {
    enum class Shape : std::uint32_t { Tcb, Hermite, Bezier, Linear, Stepped, Bezier2D };

    float value = 0.0f;
    float time = 0.0f;
    /// Of the curve that leads up to this key.
    Shape shape = Shape::Linear;
    /// Tcb: tension, continuity, bias. Hermite and Bezier: the incoming and the outgoing tangent.
    /// Bezier2D: the time and value offsets of the incoming handle, then of the outgoing one.
    float p[6] = {};
};

/// A keyframe curve. Whatever its keys hold, evaluating it ends and gives a finite number.
struct Envelope {
    /// What happens before the first key or after the last.
    enum class Behaviour : std::uint32_t { Reset, Constant, Repeat, Oscillate, OffsetRepeat, Linear };

    float Evaluate(float seconds) const;

    Behaviour preBehaviour = Behaviour::Constant;
    Behaviour postBehaviour = Behaviour::Constant;
    /// By ascending time.
    std::vector<EnvelopeKey> keys;
};

} // namespace animation
