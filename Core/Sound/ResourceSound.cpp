/*
 * Reads a whole sound file into memory and has the audio device decode it into a shared sample.
 * Only a file that cannot be read counts as a failure, and is tried again at the next
 * EnsureLoaded.
 */
#include "Core/Sound/ResourceSound.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/SoundSystem.h"
#include "Platform/Audio/Device.h"

namespace resource {

void ResourceSound::Release() {
    IgnoreResult(ResourceManager::Instance().Release(*this));
}

LFResultEnum ResourceSound::DoLoad() {
    constexpr std::u16string_view kExtensions[] = {u"", u".ogg", u".wav"};
    const auto stream = file::FileManager::Instance().OpenFile(GetName(), kExtensions);
    const std::optional<std::string> bytes = stream ? base::ReadAll(*stream) : std::nullopt;
    if (!bytes) {
        LF_LOG(u"Cannot read the sound '%s'\n") % GetName();
        return LFResultEnum::Failure;
    }
    platform::audio::Device* device = SoundSystem::Instance().GetDevice();
    // Counts as loaded with a null sample, so the file is not read again for each new Sound.
    if (device == nullptr) {
        return LFResultEnum::Ok;
    }
    mSample = device->SampleLoad(std::as_bytes(std::span(*bytes)));
    // Loaded all the same, in silence, so that a damaged file is decoded and logged once and not for every Sound.
    if (!mSample) {
        LF_LOG(u"Cannot decode the sound '%s': %s\n") % GetName() % platform::audio::GetLastError();
    } else if (platform::audio::IsCutShort(*mSample)) {
        LF_LOG(u"The sound '%s' is cut short: the file ends before the sound does\n") % GetName();
    }
    return LFResultEnum::Ok;
}

LFResultEnum ResourceSound::DoUnload() {
    // Gives up this object's share only; the sample lives on while anyone else holds it.
    mSample.reset();
    return LFResultEnum::Ok;
}

} // namespace resource
