// One frame of 10,000 live particles (update and vertices) against one memcpy of those vertices.

#include "Core/Render/Particles/ParticleVertices.h"
#include "Platform/Particles/File.h"
#include "Tests/Allocation/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace {

using namespace platform::particles;
using Clock = std::chrono::steady_clock;

// Emitter::Update takes milliseconds, here about 16.67 for a frame.
constexpr double kFrameMilliseconds = 1000.0 / 60.0;
// Four vertices for each of 20,000 particles, twice the expected number. RunFrame writes without
// checking against this, so it must grow along with the rates or lives in kEffects.
constexpr std::size_t kMostVertices = 4 * 20'000;
// The three rates add up to 5000 particles a second, and lives of 1.5 to 2.5 seconds centre on 2,
// which keeps about 10,000 alive.
constexpr std::string_view kEffects = R"(<effects>
  <atlas file="fx.png" width="64" height="64"><picture name="dot" x="0" y="0" width="32" height="32"/></atlas>
  <kind name="any" picture="dot" life="1.5..2.5" source="disc 40" speed="50..200" gravity="0 90" drag="0.5"
        size="8..20" grow="0.2 1 0.6" color="#fff #fc4 #f20" alpha="0 0.1:1 0"/>
  <emitter name="fountain" warm-up="3">
    <kind base="any" rate="3000" angle="0..360" spin="-200..200"/>
    <kind base="any" rate="1000" align="true" stretch="0.05"/>
    <kind base="any" rate="1000" sway="10 10"/>
  </emitter>
</effects>)";

// Moves the emitter on by one frame, then walks its particle lists until an empty one and packs
// their vertices one after another. Returns the number of vertices, not of particles.
std::size_t RunFrame(Emitter& emitter, std::vector<render::SVertex2D>& vertices) {
    emitter.Update(kFrameMilliseconds);
    std::size_t count = 0;
    for (ParticleList list = emitter.CreateFirstRenderedParticlesList(); list.count > 0;
         list = emitter.CreateNextRenderedParticlesList(list)) {
        // The running count is also the place where the next list begins: after a list of 100
        // particles the next one starts at vertex 400.
        render::WriteParticleVertices(emitter, list, render::Color{}, &vertices[count]);
        count += 4 * list.count;
    }
    return count;
}

void ParticleFrame(benchmark::State& state) {
    std::string error;
    Emitter emitter = File::OpenInMemory("benchmark", kEffects, error).value().LoadEmitter("fountain").value();
    emitter.SetLoopMode(LoopMode::Loop);
    emitter.EmitterToInterval1();

    // Both buffers are allocated and filled before the loop, so the allocation counter sees only
    // RunFrame, and the copy is not slowed by first touching its memory.
    std::vector<render::SVertex2D> vertices(kMostVertices);
    std::vector<render::SVertex2D> copy(kMostVertices);
    std::size_t count = 0;
    std::size_t allocations = 0;
    std::chrono::duration<double> simulating{};
    std::chrono::duration<double> copying{};
    for ([[maybe_unused]] auto iteration : state) {
        // Read before the clock starts, and again after it has stopped, so that the counting is
        // not timed.
        const std::size_t allocationsBefore = test::AllocationCount();
        const Clock::time_point start = Clock::now();
        count = RunFrame(emitter, vertices);
        const Clock::time_point simulated = Clock::now();
        allocations += test::AllocationCount() - allocationsBefore;
        std::memcpy(copy.data(), vertices.data(), count * sizeof(render::SVertex2D));
        // Nobody reads the copy, so without these two calls the compiler could drop the memcpy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        copying += Clock::now() - simulated;
        simulating += simulated - start;
        state.SetIterationTime(std::chrono::duration<double>(simulated - start).count());
    }
    // The particles of the last frame, while the allocations below are the sum over all frames of
    // the run.
    state.counters["particles"] = static_cast<double>(count) / 4;
    state.counters["allocations"] = static_cast<double>(allocations);
    // A ratio of two sums over the same frames: 2000 microseconds of simulating against 500 of
    // copying gives 4.
    state.counters["ratio_to_memcpy"] = simulating / copying;
}

BENCHMARK(ParticleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
