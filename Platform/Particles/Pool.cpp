/*
 * Simulates the particles of one kind and turns them into quads. Add computes a new particle from
 * its own random sequence and moves it on to its age; Advance moves the live ones by a span of
 * time and drops those whose life is over. Both go through Step, so a particle born late in a
 * frame lands where it would have been anyway. The first mCount entries of the storage are the
 * live ones, and WriteQuads reads them without changing them, mixing the kind's prepared looks by
 * progress.
 */
#include "Platform/Particles/Pool.h"

#include <algorithm>
#include <cmath>

namespace platform::particles {
namespace {

/// The sine of an angle in turns, within 0.0001; several times faster than the standard one.
inline float Sine(float turns) {
    // Floats of this size are one apart, so adding and subtracting it rounds to the nearest whole
    // number. That works up to about four million turns either way, and only if the compiler does
    // not cancel the two operations.
    constexpr float kRoundingBias = 0x1.8p23f;
    const float wrapped = turns - ((turns + kRoundingBias) - kRoundingBias);
    // Folds the half turns onto the quarter around zero, where the polynomial fits: 0.4 turns
    // become 0.25 - 0.15 = 0.1, which has the same sine.
    const float x = std::copysign(0.25f - std::abs(std::abs(wrapped) - 0.25f), wrapped);
    const float squared = x * x;
    return x * (6.2812806f + squared * (-41.095269f + squared * 73.585731f));
}

Point UnitVector(float turns) {
    // The cosine is the sine a quarter turn ahead.
    return {Sine(turns + 0.25f), Sine(turns)};
}

// Adds the angle of `rotation` without computing it. `rotation` must have length 1, or the
// vector's length changes too.
Point Rotate(Point vector, Point rotation) {
    return {vector.x * rotation.x - vector.y * rotation.y, vector.x * rotation.y + vector.y * rotation.x};
}

float Length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// The x axis for a vector too short to have a direction.
Point Normalize(Point vector) {
    // Rotating by the x axis changes nothing, so a particle born at the very centre keeps its
    // heading.
    constexpr float kShortest = 1e-4f;
    const float length = Length(vector);
    return length > kShortest ? Point{vector.x / length, vector.y / length} : Point{1.0f, 0.0f};
}

Point PointOnFrame(Point extent, float along) {
    // The first half of `along` runs over the top and down the right side, the second over the
    // same points mirrored through the centre. For a frame of 4 by 2, 0.25 is a distance of 3 and
    // gives (1, -1); 0.75 gives (-1, 1).
    const float side = along < 0.5f ? 1.0f : -1.0f;
    const float distance = (along < 0.5f ? along : along - 0.5f) * 2.0f * (extent.x + extent.y);
    return {side * (std::min(distance, extent.x) - extent.x / 2),
            side * (std::max(distance - extent.x, 0.0f) - extent.y / 2)};
}

/// `along` runs along the source's outline and `across` fills it; both are from 0 to 1.
Point PointOnSource(const Kind& kind, float along, float across) {
    const Point extent = kind.extent;
    switch (kind.shape) {
    case SourceShape::Point:
        break;
    case SourceShape::Line:
        return {(along - 0.5f) * extent.x, (along - 0.5f) * extent.y};
    case SourceShape::Ring:
    case SourceShape::Disc: {
        // The root spreads particles evenly over the area: a quarter of them has to fall within
        // half the radius, and `across` at 0.25 gives just 0.5.
        const float radius = kind.shape == SourceShape::Disc ? std::sqrt(across) : 1.0f;
        const Point unit = UnitVector(along);
        return {unit.x * extent.x * radius, unit.y * extent.y * radius};
    }
    case SourceShape::Area:
        return {(along - 0.5f) * extent.x, (across - 0.5f) * extent.y};
    case SourceShape::Frame:
        return PointOnFrame(extent, along);
    }
    return {};
}

float Mix(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

Look LookAt(const Kind& kind, float progress) {
    const float place = progress * kLookSteps;
    // Rounding can lift the product to kLookSteps for a progress just below 1; the limit keeps
    // step + 1 inside the table.
    const int step = std::min(static_cast<int>(place), static_cast<int>(kLookSteps) - 1);
    const float fraction = place - static_cast<float>(step);
    const Look& from = kind.looks[step];
    const Look& to = kind.looks[step + 1];
    Look look;
    for (std::size_t i = 0; i < look.color.size(); ++i) {
        look.color[i] = Mix(from.color[i], to.color[i], fraction);
    }
    look.halfSize = {Mix(from.halfSize.x, to.halfSize.x, fraction), Mix(from.halfSize.y, to.halfSize.y, fraction)};
    return look;
}

std::uint32_t PackProduct(const Color& color, const Color& tint) {
    std::array<std::int32_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and unlike lround this is vectorised.
        bytes[i] = static_cast<std::int32_t>(color[i] * tint[i] * 255.0f + 0.5f);
    }
    // The factors must lie between 0 and 1, or a channel would spill into its neighbour. A product
    // of 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint32_t>(bytes[3] << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
}

} // namespace

/// The exact solution of motion under gravity and drag over one span of time, so that one long step and many short
/// ones end in the same place.
class Pool::Step {
public:
    Step(const Kind& kind, float seconds) : mSeconds(seconds) {
        // With less drag than this, the formulas below would divide two tiny numbers, so the plain
        // ones for free motion stand.
        constexpr double kNegligibleDrag = 1e-4;
        const double time = seconds;
        double travel = time;
        double fall = time * time / 2;
        if (const double drag = kind.drag; drag > kNegligibleDrag) {
            // expm1 keeps the digits that 1 - exp(x) loses for small x. With a drag of 1 over one
            // second, 0.632 of the speed is lost, `travel` is 0.632 and `fall` is 0.368, against 1
            // and 0.5 without drag.
            const double lost = -std::expm1(-drag * time);
            mDamping = static_cast<float>(1.0 - lost);
            travel = lost / drag;
            fall = (time - travel) / drag;
        }
        mTravel = static_cast<float>(travel);
        mFall = {static_cast<float>(kind.gravity.x * fall), static_cast<float>(kind.gravity.y * fall)};
        mGain = {kind.gravity.x * mTravel, kind.gravity.y * mTravel};
    }

    /// Tells whether the particle is still alive.
    bool Apply(Particle& particle) const {
        // The position needs the velocity from the start of the step, so it is updated first.
        particle.position.x += particle.velocity.x * mTravel + mFall.x;
        particle.position.y += particle.velocity.y * mTravel + mFall.y;
        particle.velocity.x = particle.velocity.x * mDamping + mGain.x;
        particle.velocity.y = particle.velocity.y * mDamping + mGain.y;
        particle.angle += particle.spin * mSeconds;
        particle.swayPhase += particle.swayRate * mSeconds;
        particle.progress += particle.progressPerSecond * mSeconds;
        return particle.progress < 1.0f;
    }

private:
    float mSeconds;
    // The share of the velocity that is left after the step.
    float mDamping = 1.0f;
    // The distance covered per unit of starting speed, and equally the speed gained per unit of
    // gravity.
    float mTravel;
    Point mFall;
    Point mGain;
};

Pool::Pool(const Kind& kind) : mKind(&kind), mParticles(kind.capacity) {}

void Pool::Add(Birth birth) {
    // A full pool drops the newcomer, so the storage never grows.
    if (mCount == mParticles.size()) {
        return;
    }
    const Kind& kind = *mKind;
    // The draws below follow a fixed order for a kind, so equal births give equal particles.
    // Adding or moving a draw changes what all later ones yield.
    Random& random = birth.random;
    const bool fromPoint = kind.shape == SourceShape::Point;

    const float along = kind.even ? birth.rank : random.Fraction();
    const Point place = PointOnSource(kind, along, random.Fraction());
    // A point has no outline to spread over, so there `along` fans out the direction instead: even
    // ranks from a point give evenly spaced headings.
    Point heading = UnitVector(kind.direction.At(fromPoint ? along : random.Fraction()));
    // `place` does not include the offset yet, so outward means away from the centre of the
    // source.
    if (kind.outward) {
        heading = Rotate(heading, Normalize(place));
    }
    const float speed = kind.speed.At(random.Fraction());
    // Attached particles are kept relative to the emitter, and WriteQuads adds its position.
    const Point origin = kind.attached ? Point{} : birth.origin;

    Particle& particle = mParticles[mCount];
    particle.position = {origin.x + kind.offset.x + place.x, origin.y + kind.offset.y + place.y};
    particle.velocity = {heading.x * speed, heading.y * speed};
    particle.progress = 0.0f;
    particle.progressPerSecond = 1.0f / kind.life.At(random.Fraction());
    particle.size = kind.size.At(random.Fraction());
    particle.angle = kind.angle.At(random.Fraction());
    particle.spin = kind.spin.At(random.Fraction());
    // The vertical wave runs on a fraction of this phase. Starting many turns apart gives
    // particles different relations between their two waves, which a start within one turn would
    // hardly do.
    constexpr float kSwayPhaseTurns = 100.0f;
    particle.swayPhase = random.Fraction() * kSwayPhaseTurns;
    particle.swayRate = kind.swayRate.At(random.Fraction());
    particle.picture = static_cast<std::uint32_t>(random.Index(kind.pictures.size()));
    particle.tint = kind.tints[random.Index(kind.tints.size())];
    // Replaces the tint's own alpha; the alpha of the look is multiplied in when the quad is
    // written.
    particle.tint[3] = kind.opacity.At(random.Fraction());
    // The slot counts only if the particle outlives its age; otherwise the next one overwrites it.
    if (Step(kind, birth.age).Apply(particle)) {
        ++mCount;
    }
}

void Pool::Advance(float seconds) {
    // The survivors keep their order: overlapping clouds would flicker if they changed places.
    const Step step(*mKind, seconds);
    Particle* kept = mParticles.data();
    // Each particle is a copy, and `kept` never gets ahead of the one being read, so survivors can
    // move forward within the same storage.
    for (Particle particle : std::span(mParticles).first(mCount)) {
        if (step.Apply(particle)) {
            *kept++ = particle;
        }
    }
    mCount = static_cast<std::size_t>(kept - mParticles.data());
}

void Pool::Shift(Point distance) {
    if (mKind->attached) {
        return;
    }
    for (Particle& particle : std::span(mParticles).first(mCount)) {
        particle.position.x += distance.x;
        particle.position.y += distance.y;
    }
}

// `first` plus the number of quads must not exceed GetCount(); this is not checked.
void Pool::WriteQuads(std::size_t first, Point emitterPosition, std::span<Quad> quads) const {
    // The two axes sway out of step, so that a particle wanders instead of circling.
    constexpr float kVerticalSwayRatio = 0.73f;
    const Kind& kind = *mKind;
    const Point origin = kind.attached ? emitterPosition : Point{};

    const Particle* particle = mParticles.data() + first;
    for (Quad& quad : quads) {
        const Look look = LookAt(kind, particle->progress);
        const Picture& picture = kind.pictures[particle->picture];
        float halfWidth = look.halfSize.x * particle->size;
        const float halfHeight = look.halfSize.y * particle->size * picture.heightPerWidth;

        // Four sines in one loop cost no more than one.
        std::array waves{particle->angle + 0.25f, particle->angle, particle->swayPhase,
                         particle->swayPhase * kVerticalSwayRatio};
        for (float& wave : waves) {
            wave = Sine(wave);
        }
        // Sway is added only for drawing. It enters neither position nor velocity, so alignment to
        // motion ignores it.
        const Point centre{origin.x + particle->position.x + kind.sway.x * waves[2],
                           origin.y + particle->position.y + kind.sway.y * waves[3]};
        Point axis{waves[0], waves[1]};
        // For aligned particles the angle is relative to the direction of motion.
        if (kind.alignToMotion) {
            axis = Rotate(axis, Normalize(particle->velocity));
            // A speed of 200 with a stretch of 0.1 lengthens the quad by 20, half of it at each
            // end.
            halfWidth += Length(particle->velocity) * kind.stretch / 2;
        }

        const Point right{axis.x * halfWidth, axis.y * halfWidth};
        // `right` turned by a quarter; y grows downwards.
        const Point down{-axis.y * halfHeight, axis.x * halfHeight};
        const Point from = picture.topLeft;
        const Point to = picture.bottomRight;
        quad.corners[0] = {centre.x - right.x - down.x, centre.y - right.y - down.y, from.x, from.y};
        quad.corners[1] = {centre.x + right.x - down.x, centre.y + right.y - down.y, to.x, from.y};
        quad.corners[2] = {centre.x + right.x + down.x, centre.y + right.y + down.y, to.x, to.y};
        quad.corners[3] = {centre.x - right.x + down.x, centre.y - right.y + down.y, from.x, to.y};
        quad.color = PackProduct(look.color, particle->tint);
        ++particle;
    }
}

} // namespace platform::particles
