#pragma once

#include "Platform/Particles/Values.h"

namespace platform::particles {

constexpr float kLongestSeconds = 600.0f;

/// What an emitter settles for all of its kinds.
struct EmitterSettings {
    float duration = 1.0f;
    float warmUp = 0.0f;
    float scale = 1.0f;
    Color accent{1.0f, 1.0f, 1.0f, 1.0f};
    bool random = true;
};

/// A kind of particle as written, which others can still be based on. Its angles are in degrees.
struct KindDraft : Behaviour {
    KindDraft();

    /// Takes one attribute that needs nothing else of the file. False when the name is unknown or the value invalid.
    bool Set(std::string_view attribute, std::string_view value);
    /// The kind as it is in an emitter with these settings.
    Kind Finish(const EmitterSettings& emitter) const;

    std::string name;
    std::vector<Picture> pictures;
    std::vector<Paint> tints;
    Curve<Paint> color;
    Curve<float> alpha{{0.0f, 1.0f}, {1.0f, 0.0f}};
    Curve<float> grow{{0.0f, 1.0f}};
    Curve<float> widen{{0.0f, 1.0f}};
};

} // namespace platform::particles
