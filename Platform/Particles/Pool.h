#pragma once

#include "Platform/Particles/Effect.h"
#include "Platform/Particles/Random.h"

#include <span>

namespace platform::particles {

struct Corner {
    float x;
    float y;
    float u;
    float v;
};

/// One particle to draw: its corners clockwise from the picture's top left, and its colour as 0xAARRGGBB.
struct Quad {
    std::array<Corner, 4> corners;
    std::uint32_t color;
};

struct Birth {
    Random random;
    /// Where the emitter was.
    Point origin;
    /// How long ago the particle was born.
    float age = 0.0f;
    /// Its place from 0 to 1 among particles that are spread evenly.
    float rank = 0.0f;
};

/// The live particles of one kind, oldest first, in storage that is allocated once. The kind must outlive the pool.
class Pool {
public:
    explicit Pool(const Kind& kind);

    const Kind& GetKind() const { return *mKind; }
    std::size_t GetCount() const { return mCount; }

    void Clear() { mCount = 0; }
    /// Adds a particle as it is at its age, unless it has died by then.
    void Add(Birth birth);
    void Advance(float seconds);
    /// Moves the particles that do not follow the emitter anyway.
    void Shift(Point distance);

    /// Fills `quads` from the particles that start at index `first`.
    void WriteQuads(std::size_t first, Point emitterPosition, std::span<Quad> quads) const;

private:
    struct Particle {
        Point position;
        Point velocity;
        /// From 0 at birth to 1 at death.
        float progress;
        float progressPerSecond;
        float size;
        float angle;
        float spin;
        float swayPhase;
        float swayRate;
        std::uint32_t picture;
        Color tint;
    };
    class Step;

    const Kind* mKind;
    std::vector<Particle> mParticles;
    std::size_t mCount = 0;
};

} // namespace platform::particles
