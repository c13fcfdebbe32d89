/*
 * Plays one effect by working out, for a step of time, which particles were born in it and could
 * still be alive at its end. Update hands the step to Advance, which ages the pools, cuts the step
 * at the ends of passes and gives each piece to Emit as a span. Emit adds the bursts and streams
 * of each kind to its pool, with the age and the place that fit their moment of birth. Restart has
 * to come first, as a stopped emitter ignores Update. For drawing, ListFrom cuts the pools into
 * lists.
 */
#include "Platform/Particles/Emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::particles {
namespace {

/// Far longer than any particle lives, and short enough to keep the counters exact.
constexpr double kLongestStepSeconds = 1e6;

/// The number of the first particle of a stream that is not born before the stream has run for `seconds`.
std::int64_t StreamCount(const Kind& kind, double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<std::int64_t>(std::ceil(seconds * kind.rate - kRoundingSlack));
}

} // namespace

Emitter::Emitter(std::shared_ptr<const Effect> effect, std::shared_ptr<Random> seeds)
    : mEffect(std::move(effect)), mSeeds(std::move(seeds)), mRandomMode(mEffect->random) {
    mSources.reserve(mEffect->kinds.size());
    for (const Kind& kind : mEffect->kinds) {
        mSources.push_back({Pool(kind)});
        mLongestLife = std::max<double>(mLongestLife, kind.life.high);
    }
}

void Emitter::Restart() {
    Stop();
    Reseed();
    mEmission = Emission::All;
    mRunning = true;
    mUpdated = false;
    mPass = 0;
    mTimeInPass = 0.0;
    mPositionAtLastUpdate = mPosition;
}

void Emitter::EmitterToInterval1() {
    Restart();
    // Advance and not Update, so mUpdated stays false: after the warm-up SetPosition still carries
    // the particles along, and an interrupt still lets bursts through.
    Advance(mEffect->warmUp);
}

void Emitter::Stop() {
    for (Source& source : mSources) {
        source.pool.Clear();
        source.nextInStream = 0;
    }
    mRunning = false;
}

void Emitter::SetInterrupt(bool interrupt) {
    if (!interrupt) {
        mEmission = Emission::All;
    } else if (mEmission == Emission::All) {
        // Reached only from All, so interrupting again does not take away bursts that are still
        // owed.
        mEmission = mUpdated ? Emission::None : Emission::BurstsOnly;
    }
}

void Emitter::SetRandomMode(bool random) {
    if (random != mRandomMode) {
        mRandomMode = random;
        Reseed();
    }
}

void Emitter::SetPosition(Point position) {
    // Until its first update an effect is being placed, not moved: it leaves no trail from where it was made.
    if (mPositionMode == PositionMode::MoveParticles || !mUpdated) {
        const Point distance{position.x - mPosition.x, position.y - mPosition.y};
        for (Source& source : mSources) {
            source.pool.Shift(distance);
        }
        // The start of the path moves along too; otherwise OriginAt would spread the next births
        // between the old place and the new one.
        mPositionAtLastUpdate = {mPositionAtLastUpdate.x + distance.x, mPositionAtLastUpdate.y + distance.y};
    }
    mPosition = position;
}

bool Emitter::Update(double milliseconds) {
    if (mRunning && milliseconds > 0.0) {
        Advance(std::min(milliseconds / 1000.0, kLongestStepSeconds));
        mUpdated = true;
        mRunning = IsLooping() || std::any_of(mSources.begin(), mSources.end(),
                                              [this](const Source& source) { return HasMoreToShow(source.pool); });
    }
    return mRunning;
}

ParticleList Emitter::CreateFirstRenderedParticlesList() const {
    return ListFrom(0, 0);
}

ParticleList Emitter::CreateNextRenderedParticlesList(const ParticleList& list) const {
    return ListFrom(list.pool, list.first + list.count);
}

void Emitter::GetParticleVertexes(const ParticleList& list, std::span<Quad> quads) const {
    mSources[list.pool].pool.WriteQuads(list.first, mPosition, quads.first(list.count));
}

void Emitter::Reseed() {
    mRandom = Random(mRandomMode ? mSeeds->Next() : 0);
}

void Emitter::Advance(double seconds) {
    // Ageing comes before any birth, because new particles are added with the age they have
    // already reached and would otherwise be aged twice.
    for (Source& source : mSources) {
        source.pool.Advance(static_cast<float>(seconds));
    }
    double left = seconds;
    if (IsLooping()) {
        const double duration = mEffect->duration;
        // In the other modes the time runs on past the pass, so a switch to Loop could otherwise
        // start beyond its end.
        mTimeInPass = std::min(mTimeInPass, duration);

        // Skips whole passes that can leave no live particle. With passes of 2 seconds, a longest
        // life of 3 and a step of 100, floor(97 / 2) = 48 passes go and 4 seconds are left, which
        // still cover the longest life.
        const double forgottenPasses = std::floor(std::max(left - mLongestLife, 0.0) / duration);
        mPass += static_cast<std::int64_t>(forgottenPasses);
        left -= forgottenPasses * duration;

        // From 1.5 in a pass of 2, a step of 3 gives the spans 1.5 to 2 and 0 to 2 here, and 0 to
        // 0.5 after the loop.
        while (mTimeInPass + left > duration) {
            Emit({mTimeInPass, duration, mTimeInPass + left, seconds});
            left = mTimeInPass + left - duration;
            mTimeInPass = 0.0;
            ++mPass;
        }
    }
    Emit({mTimeInPass, mTimeInPass + left, mTimeInPass + left, seconds});
    mTimeInPass += left;
    mPositionAtLastUpdate = mPosition;
}

void Emitter::Emit(const Span& span) {
    // A particle's chance depends only on which one it is, so those that a long step skips change none of the rest.
    std::uint64_t key = 0;
    for (Source& source : mSources) {
        if (mEmission != Emission::None) {
            EmitBurst(source, mRandom.Fork(key), span);
        }
        if (mEmission == Emission::All) {
            EmitStream(source, mRandom.Fork(key + 1), span);
        }
        key += 2;
    }
}

void Emitter::EmitBurst(Source& source, Random random, const Span& span) {
    const Kind& kind = source.pool.GetKind();
    const double age = span.now - kind.delay;
    // A span takes in its start but not its end, so a burst due exactly where two spans meet plays
    // once, in the later one.
    if (kind.delay < span.from || kind.delay >= span.to || age >= kind.life.high) {
        return;
    }
    const Random ofPass = random.Fork(static_cast<std::uint64_t>(mPass));
    for (std::uint32_t i = 0; i < kind.burst; ++i) {
        const float rank = (static_cast<float>(i) + 0.5f) / static_cast<float>(kind.burst);
        source.pool.Add({ofPass.Fork(i), OriginAt(age, span), static_cast<float>(age), rank});
    }
}

void Emitter::EmitStream(Source& source, Random random, const Span& span) {
    const Kind& kind = source.pool.GetKind();
    const double from = std::max({span.from, span.now - kind.life.high, static_cast<double>(kind.delay)});
    const double to = std::min(span.to, StreamEnd(kind));
    if (kind.rate == 0.0f || from >= to) {
        return;
    }
    // The stream's own clock runs on from pass to pass, so a rate of less than one particle per pass holds too.
    const double secondsPerPass = std::min(kind.until, mEffect->duration) - static_cast<double>(kind.delay);
    // With a duration of 2, a delay of 0.5 and no earlier end, each pass adds 1.5 to the clock. At
    // a rate of 0.5, particles are due at 0, 2 and 4 on it, which fall in passes 0, 1 and 2, the
    // last of them 1.5 seconds into its pass.
    const double clockOffset = static_cast<double>(mPass) * secondsPerPass - kind.delay;

    const std::int64_t end = StreamCount(kind, to + clockOffset);
    // Particles too old to be alive are passed over, and the number never goes back, so none is
    // born twice where two spans meet.
    source.nextInStream = std::max(source.nextInStream, StreamCount(kind, from + clockOffset));
    for (; source.nextInStream < end; ++source.nextInStream) {
        // Steps of the golden ratio keep any run of successive particles evenly spread.
        constexpr double kGoldenRatio = 0.6180339887498949;
        const auto number = static_cast<double>(source.nextInStream);
        const double age = std::max(span.now + clockOffset - number / kind.rate, 0.0);
        const double turns = number * kGoldenRatio;
        source.pool.Add({random.Fork(static_cast<std::uint64_t>(source.nextInStream)), OriginAt(age, span),
                         static_cast<float>(age), static_cast<float>(turns - std::floor(turns))});
    }
}

Point Emitter::OriginAt(double age, const Span& span) const {
    // After a move from 0 to 10 during 0.1 seconds, a particle aged 0.025 goes back a quarter of
    // the way, to 7.5. Nothing is born in an empty span, so a step of no length never gets to this
    // division.
    const auto back = static_cast<float>(std::min(age / span.updateLength, 1.0));
    return {mPosition.x + (mPositionAtLastUpdate.x - mPosition.x) * back,
            mPosition.y + (mPositionAtLastUpdate.y - mPosition.y) * back};
}

double Emitter::StreamEnd(const Kind& kind) const {
    if (kind.until < mEffect->duration) {
        return kind.until;
    }
    return mLoopMode == LoopMode::Sustain ? std::numeric_limits<double>::infinity() : mEffect->duration;
}

bool Emitter::IsLooping() const {
    return mLoopMode == LoopMode::Loop && mEmission == Emission::All;
}

bool Emitter::HasMoreToShow(const Pool& pool) const {
    const Kind& kind = pool.GetKind();
    const bool burstToCome = mEmission != Emission::None && kind.burst > 0 && mTimeInPass <= kind.delay;
    const bool streamToCome = mEmission == Emission::All && kind.rate > 0.0f && mTimeInPass < StreamEnd(kind);
    return pool.GetCount() > 0 || burstToCome || streamToCome;
}

ParticleList Emitter::ListFrom(std::size_t pool, std::size_t first) const {
    for (; pool < mSources.size(); ++pool, first = 0) {
        const Pool& particles = mSources[pool].pool;
        if (first < particles.GetCount()) {
            const Kind& kind = particles.GetKind();
            const std::size_t count = std::min(particles.GetCount() - first, ParticleList::kMaxCount);
            return {count, kind.pictures.front().atlas, kind.additive, pool, first};
        }
    }
    // The pool number is now past the last source, so asking for the list after this one gives
    // another empty one.
    return {0, 0, false, pool, 0};
}

} // namespace platform::particles
