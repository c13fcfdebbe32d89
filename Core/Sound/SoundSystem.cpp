/*
 * Plays one music track at a time and makes Sounds for single effects. PlayMusic starts a track at
 * once or, when another is active, fades that one out and keeps the new name in mPendingTrack.
 * Update dispatches the music's syncs, and these lead through SwitchTrack and GetNextTrack back to
 * PlayMusic, so it has to be called regularly. Without a device everything still runs, in silence.
 */
#include "Core/Sound/SoundSystem.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileManager.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/ResourceSound.h"
#include "Core/Sound/Sound.h"
#include "Platform/Audio/Device.h"

#include <algorithm>

namespace {

using platform::audio::SyncType;

constexpr std::chrono::milliseconds kFadeOutTime{1000};

// The callbacks hold a reference to the stream, so it must outlive the music that reads through
// them.
platform::audio::FileCallbacks CallbacksFor(base::Stream& stream) {
    return {
        .length = [&stream] { return stream.Size(); },
        .read =
            [&stream](std::span<std::byte> buffer) {
                return stream.Read(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
            },
        .seek =
            [&stream](std::uint64_t position) {
                return stream.Seek(static_cast<std::int64_t>(position), base::SeekOrigin::Start) == position;
            },
    };
}

} // namespace

SoundSystem::SoundSystem() : mDevice(platform::audio::Device::Init()) {
    if (!mDevice) {
        LF_LOG(u"No audio device, playing in silence: %s\n") % platform::audio::GetLastError();
    }
}

SoundSystem::~SoundSystem() = default;

std::vector<base::SingletoneBase*> SoundSystem::GetDependencies() {
    return {&resource::ResourceManager::Instance()};
}

void SoundSystem::Update() {
    if (mMusic) {
        mMusic->DispatchSync();
    }
}

void SoundSystem::Pause() {
    if (mDevice) {
        mDevice->Pause();
    }
}

void SoundSystem::Resume() {
    if (mDevice) {
        mDevice->Start();
    }
}

void SoundSystem::SetMusicVolume(float volume) {
    // Kept even when it is not applied now, since StartTrack gives it to the next track.
    mMusicVolume = volume;
    // Setting the volume would abandon a fade-out, and with it the switch to the pending track.
    if (mMusic && mPendingTrack.empty()) {
        mMusic->SetVolume(volume);
    }
}

// An empty name stops the music without a fade. While A plays, a call for B fades A out and leaves
// B pending; a call for C before the fade ends puts C in B's place.
void SoundSystem::PlayMusic(std::string track) {
    if (track.empty()) {
        StopMusic();
        mCurrentTrack.clear();
    } else if (!mMusic || !mMusic->IsActive()) {
        StopMusic();
        StartTrack(track);
    } else if (track != mCurrentTrack) {
        mMusic->SlideVolume(0.0f, kFadeOutTime);
        mPendingTrack = std::move(track);
    } else if (!mPendingTrack.empty()) {
        // Asked for again while it fades out: it follows itself, in place of the track that is no longer wanted.
        mPendingTrack = std::move(track);
    }
}

void SoundSystem::SetPlaylist(std::vector<std::string> tracks) {
    mPlaylist = std::move(tracks);
    if (!mPlaylist.empty()) {
        // The list is stored before this, because StartTrack looks at it to decide whether the end
        // of a track leads on. An empty list leaves the present music playing.
        PlayMusic(mPlaylist.front());
    }
}

std::string SoundSystem::GetNextTrack() const {
    if (!mPendingTrack.empty() || mPlaylist.empty()) {
        return mPendingTrack;
    }
    const auto last = mPlaylist.end() - 1;
    // The last entry is left out of the search, so the last track and one not in the list both
    // yield `last` and lead to the front. With a, b, c: a goes to b, c goes to a. A single entry
    // repeats.
    const auto current = std::find(mPlaylist.begin(), last, mCurrentTrack);
    return current == last ? mPlaylist.front() : *(current + 1);
}

std::unique_ptr<Sound> SoundSystem::CreateSound(std::string_view path) {
    auto sound = resource::ResourceManager::Instance().Get<resource::ResourceSound>(base::StringToWide(path));
    // The handle is never empty, as ResourceSound refuses no name. After a failed load the sample
    // is null, and the caller still gets a Sound.
    IgnoreResult(sound->EnsureLoaded());
    // Must come before the handle is moved into the Sound below.
    auto channel = mDevice ? mDevice->SampleGetChannel(sound->GetSample()) : nullptr;
    return std::make_unique<Sound>(std::move(sound), std::move(channel));
}

// Expects StopMusic to have run, as both the stream and its source are replaced here.
void SoundSystem::StartTrack(const std::string& track) {
    mMusicSource = file::FileManager::Instance().OpenFile(base::StringToWide(track));
    if (!mMusicSource) {
        if (IsFirstFault(track)) {
            LF_LOG(u"Cannot read the music '%s'\n") % track;
        }
        return;
    }
    // Set before the device is tested, so the current track is known in silence too.
    mCurrentTrack = track;
    if (!mDevice) {
        return;
    }
    mMusic = mDevice->StreamCreateFileUser(CallbacksFor(*mMusicSource));
    if (!mMusic) {
        if (IsFirstFault(track)) {
            LF_LOG(u"Cannot decode the music '%s': %s\n") % track % platform::audio::GetLastError();
        }
        return;
    }
    if (mMusic->IsCutShort() && IsFirstFault(track)) {
        LF_LOG(u"The music '%s' is cut short: the file ends before the music does\n") % track;
    }
    // The only slide started here is the fade-out, so its end means that the next track is due.
    mMusic->SetSync(SyncType::SlideEnd, [this] { SwitchTrack(); });
    // Without a playlist nothing follows, and a track that has ended stays the current one.
    if (!mPlaylist.empty()) {
        mMusic->SetSync(SyncType::End, [this] { SwitchTrack(); });
    }
    mMusic->SetVolume(mMusicVolume);
    mMusic->Play();
}

// True once for each name, so a playlist that goes round does not repeat its messages. The three
// messages share this one mark.
bool SoundSystem::IsFirstFault(const std::string& track) {
    return mFaultyTracks.insert(track).second;
}

void SoundSystem::StopMusic() {
    // The music goes before its source, which its callbacks refer to. The current track's name is
    // left to the caller.
    mMusic.reset();
    mMusicSource.reset();
    mPendingTrack.clear();
}

void SoundSystem::SwitchTrack() {
    // Fetched first, because the empty call below clears both the pending and the current name.
    // That call also drops the old music, so the next track starts at once and not after another
    // fade.
    std::string next = GetNextTrack();
    PlayMusic({});
    PlayMusic(std::move(next));
}
