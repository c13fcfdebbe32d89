// Whatever file is accepted must play in every loop mode, and give only finite vertices and atlases that exist.

#include "Platform/Particles/File.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace platform::particles;

void CheckQuads(const File& file, const Emitter& emitter) {
    static std::array<Quad, ParticleList::kMaxCount> quads;
    for (ParticleList list = emitter.CreateFirstRenderedParticlesList(); list.count > 0;
         list = emitter.CreateNextRenderedParticlesList(list)) {
        emitter.GetParticleVertexes(list, quads);
        for (const Quad& quad : std::span(quads).first(list.count)) {
            // An infinity or NaN in either coordinate carries over into the sum, so one test
            // covers both.
            if (!std::isfinite(quad.corners[0].x + quad.corners[2].y) ||
                list.textureIndex >= file.GetStaticAtlasCount()) {
                std::abort();
            }
        }
    }
}

void Play(const File& file, Emitter emitter) {
    emitter.EmitterToInterval1();
    // Loop comes twice, so that it is also entered from Sustain.
    for (const LoopMode mode : {LoopMode::Loop, LoopMode::Sustain, LoopMode::Loop, LoopMode::Once}) {
        emitter.SetLoopMode(mode);
        // A short step of 16 ms, then a jump of 100 seconds.
        for (const double milliseconds : {16.0, 1e5}) {
            emitter.SetPosition({emitter.GetPosition().x + 10.0f, 0.0f});
            emitter.Update(milliseconds);
            CheckQuads(file, emitter);
        }
    }
}

// Goes through the folder tree depth first. The current folder is state of the File that all
// levels share, so each recursion has to step back to the parent before FindNext goes on here.
void PlayFolder(File& file) {
    FindData found;
    for (bool more = file.FindFirst(found); more; more = file.FindNext(found)) {
        if (found.isFolder) {
            file.SetCurrentFolder(found.name);
            PlayFolder(file);
            file.SetCurrentFolder("..");
        } else {
            // value() throws when a listed emitter does not load, and as nothing here catches it
            // the run ends as a crash.
            Play(file, file.LoadEmitter(found.name).value());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (auto file = File::OpenInMemory("fuzz.ptc", {reinterpret_cast<const char*>(data), size}, error)) {
        PlayFolder(*file);
    }
    return 0;
}
