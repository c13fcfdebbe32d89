#pragma once

// The effects of an effect file (docs/effects.md) by name, and the atlas pictures that they are drawn with. The system
// owns the pictures, which must be released before the renderer goes; the emitters it makes belong to the caller.

#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"
#include "Core/Render/Particles/ParticleEmitter.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::particles {
class File;
}

namespace render {

class Render;

class ParticleSystem : public base::Singletone<ParticleSystem> {
public:
    enum class Interpolation { AsInLibrary, On, Off };

    ParticleSystem();
    ~ParticleSystem() override;

    /// Where the effect file and its atlases lie; ends in '/'.
    void SetFolder(std::string folder) { mFolder = std::move(folder); }
    /// Both hold for the emitters of the next LoadFile. Without interpolation each update is one fixed step.
    void SetInterpolation(Interpolation interpolation) { mInterpolation = interpolation; }
    void SetLoopMode(ParticleEmitter::LoopMode mode) { mLoopMode = mode; }

    /// Replaces what was loaded before. A missing or malformed file leaves no emitters; a missing atlas is no failure,
    /// but its particles are not drawn.
    LFResultEnum LoadFile(std::string_view name, Render& render);
    void ReleaseAtlases();

    /// Null when the file has no effect of that name.
    std::unique_ptr<ParticleEmitter> CreateEmitter(std::string_view name);
    /// How many emitters CreateEmitter has made. Making one allocates, where a steady frame does not.
    std::size_t GetCreatedCount() const { return mCreatedCount; }
    /// Null when there is no such atlas or it did not load.
    const Image* GetAtlas(std::size_t index) const;

private:
    void LoadFolder(platform::particles::File& file, std::string_view folder);
    void LoadEmitter(const platform::particles::File& file, const std::string& name);
    void LoadAtlases(const platform::particles::File& file, Render& render);

    std::string mFolder;
    std::map<std::string, ParticleEmitter, std::less<>> mEmitters;
    std::vector<std::unique_ptr<Image>> mAtlases;
    Interpolation mInterpolation = Interpolation::On;
    ParticleEmitter::LoopMode mLoopMode = ParticleEmitter::LoopMode::Once;
    std::size_t mCreatedCount = 0;
};

} // namespace render
