/*
 * Loads an effect file into a map of ready emitters and a list of atlas pictures. LoadFile drops
 * the old content, reads and parses the file, walks its folders for emitters and then loads the
 * atlases. CreateEmitter hands out copies of the stored emitters, so settings made on the system
 * reach only those loaded afterwards. Emitters find their pictures here by index while they draw.
 */
#include "Core/Render/Particles/ParticleSystem.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileManager.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Platform/Particles/File.h"

namespace render {

using platform::particles::File;

// Defined here, where Image is a complete type, because destroying the atlas pointers needs its
// destructor.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

LFResultEnum ParticleSystem::LoadFile(std::string_view name, Render& render) {
    mEmitters.clear();
    ReleaseAtlases();

    constexpr std::u16string_view kExtensions[] = {u"", u".ptc"};
    const std::string path = mFolder + std::string(name);
    const auto stream = file::FileManager::Instance().OpenFile(base::StringToWide(path), kExtensions);
    const std::optional<std::string> text = stream ? base::ReadAll(*stream) : std::nullopt;

    // Stands as the reason when there is no text to parse; the parser is handed the same string.
    std::string error = path + ": cannot be read";
    std::optional<File> file = text ? File::OpenInMemory(path, *text, error) : std::nullopt;
    if (!file) {
        LF_LOG(u"No particle effects: %s\n") % error;
        return LFResultEnum::Failure;
    }
    LoadFolder(*file, "");
    LoadAtlases(*file, render);
    return LFResultEnum::Ok;
}

void ParticleSystem::ReleaseAtlases() {
    mAtlases.clear();
}

std::unique_ptr<ParticleEmitter> ParticleSystem::CreateEmitter(std::string_view name) {
    const auto found = mEmitters.find(name);
    if (found == mEmitters.end()) {
        return nullptr;
    }
    ++mCreatedCount;
    // Copies the stored emitter, which itself is never played and so stays as it was loaded.
    return std::make_unique<ParticleEmitter>(found->second);
}

const Image* ParticleSystem::GetAtlas(std::size_t index) const {
    return index < mAtlases.size() ? mAtlases[index].get() : nullptr;
}

// Recurses into subfolders. Each level keeps its own search data and steps back to the parent at
// the end, so the caller's FindNext resumes in the folder it was searching.
void ParticleSystem::LoadFolder(File& file, std::string_view folder) {
    file.SetCurrentFolder(folder);
    platform::particles::FindData found;
    for (bool more = file.FindFirst(found); more; more = file.FindNext(found)) {
        if (found.isFolder) {
            LoadFolder(file, found.name);
        } else {
            LoadEmitter(file, found.name);
        }
    }
    file.SetCurrentFolder("..");
}

void ParticleSystem::LoadEmitter(const File& file, const std::string& name) {
    // An effect that does not load is skipped, and the rest of the file still loads.
    std::optional<platform::particles::Emitter> emitter = file.LoadEmitter(name);
    if (!emitter) {
        return;
    }
    if (mInterpolation != Interpolation::AsInLibrary) {
        emitter->SetInterpolationMode(mInterpolation == Interpolation::On);
    }
    emitter->SetLoopMode(mLoopMode);
    // A name met twice keeps the emitter loaded last.
    mEmitters.insert_or_assign(name, ParticleEmitter(std::move(*emitter), file.HasTextures() ? file.GetFileName() : "",
                                                     file.GetStaticAtlasCount() > 0));
}

void ParticleSystem::LoadAtlases(const File& file, Render& render) {
    for (std::size_t i = 0; i < file.GetStaticAtlasCount(); ++i) {
        const std::u16string path = base::StringToWide(mFolder + file.GetStaticAtlas(i).file);
        std::unique_ptr<Image> atlas;
        const bool loaded = Succeeded(render.LoadImage(path, nullptr, atlas));
        // A failed atlas still takes a slot, as particle lists refer to atlases by position: if
        // number 1 fails, number 2 must stay at index 2.
        mAtlases.push_back(loaded ? std::move(atlas) : nullptr);
    }
}

} // namespace render
