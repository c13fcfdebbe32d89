#pragma once

#include "Platform/Particles/Pool.h"

#include <memory>

namespace platform::particles {

enum class LoopMode {
    /// One pass; the effect ends with its last particle.
    Once = 0,
    /// Pass after pass, bursts included.
    Loop = 1,
    /// One pass whose streams do not stop at its end. An effect without such a stream ends as with Once.
    Sustain = 2,
};

/// What happens to the live particles when their emitter is moved.
enum class PositionMode { LeaveParticles = 0, MoveParticles = 1 };

/// A run of particles that share an atlas and a blend mode. Valid until the emitter next changes.
struct ParticleList {
    static constexpr std::size_t kMaxCount = 512;

    /// 0 after the last list.
    std::size_t count = 0;
    std::size_t textureIndex = 0;
    /// Drawn additively.
    bool intense = false;

    std::size_t pool = 0;
    std::size_t first = 0;
};

/// One playing instance of an effect; a copy is a duplicate that goes its own way. It starts stopped, allocates
/// nothing after it is made, and may outlive its file.
///
/// What it shows depends on the time that has passed, not on the steps in which it passed, and a step costs no more
/// than the particles that are alive at its end.
class Emitter {
public:
    /// `seeds` is drawn from whenever a play in random mode begins.
    Emitter(std::shared_ptr<const Effect> effect, std::shared_ptr<Random> seeds);

    /// Begins the first pass, without particles and not interrupted.
    void Restart();
    /// Whether the effect has a warm-up, that is, its visible interval begins after its first moment.
    bool IsInterval1() const { return mEffect->warmUp > 0.0f; }
    /// Restarts and runs through the warm-up.
    void EmitterToInterval1();
    /// Whether the effect has begun and not yet ended.
    bool InInterval() const { return mRunning; }
    /// Ends the effect at once.
    void Stop();

    /// An interrupted emitter makes no more particles and ends with its last one. When it is interrupted before any
    /// time has passed, it still plays the bursts of one pass.
    void SetInterrupt(bool interrupt);
    bool IsInterrupt() const { return mEmission != Emission::All; }

    void SetLoopMode(LoopMode mode) { mLoopMode = mode; }
    /// Off, every play of the effect looks the same.
    void SetRandomMode(bool random);

    /// Tells the caller whether to pass real time or GetUpdateTime to Update.
    void SetInterpolationMode(bool interpolate) { mInterpolate = interpolate; }
    bool IsInterpolationMode() const { return mInterpolate; }
    /// The fixed step, in milliseconds.
    static constexpr double GetUpdateTime() { return 1000.0 / 60.0; }

    void SetPositionMode(PositionMode mode) { mPositionMode = mode; }
    void SetPosition(Point position);
    Point GetPosition() const { return mPosition; }

    /// False once the effect has ended.
    bool Update(double milliseconds);

    ParticleList CreateFirstRenderedParticlesList() const;
    ParticleList CreateNextRenderedParticlesList(const ParticleList& list) const;
    /// Fills the first `list.count` quads.
    void GetParticleVertexes(const ParticleList& list, std::span<Quad> quads) const;

private:
    enum class Emission { All, BurstsOnly, None };

    struct Source {
        Pool pool;
        /// The number of the stream's next particle, counted over all passes.
        std::int64_t nextInStream = 0;
    };

    /// A part of an update that lies within one pass; `from`, `to` and `now` count from the start of that pass.
    struct Span {
        double from;
        double to;
        double now;
        double updateLength;
    };

    void Reseed();
    void Advance(double seconds);
    void Emit(const Span& span);
    void EmitBurst(Source& source, Random random, const Span& span);
    void EmitStream(Source& source, Random random, const Span& span);
    Point OriginAt(double age, const Span& span) const;
    double StreamEnd(const Kind& kind) const;
    bool IsLooping() const;
    bool HasMoreToShow(const Pool& pool) const;
    ParticleList ListFrom(std::size_t pool, std::size_t first) const;

    std::shared_ptr<const Effect> mEffect;
    std::shared_ptr<Random> mSeeds;
    std::vector<Source> mSources;
    double mLongestLife = 0.0;
    Random mRandom;

    LoopMode mLoopMode = LoopMode::Once;
    PositionMode mPositionMode = PositionMode::LeaveParticles;
    Emission mEmission = Emission::All;
    bool mRandomMode;
    bool mInterpolate = true;
    bool mRunning = false;
    /// Whether Update has passed any time since the restart.
    bool mUpdated = false;

    std::int64_t mPass = 0;
    double mTimeInPass = 0.0;
    Point mPosition;
    Point mPositionAtLastUpdate;
};

} // namespace platform::particles
