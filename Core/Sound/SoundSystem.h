#pragma once

// All of the engine's audio: one music track at a time, from a playlist, and Sound objects for effects, which belong
// to whoever asked for them. Without an audio device everything still works, in silence. Main thread only: the music
// moves on to its next track in Update.

#include "Core/Base/Singletone.h"
#include "Core/Sound/SoundListener.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Stream;
}

namespace platform::audio {
class Channel;
class Device;
} // namespace platform::audio

class SoundSystem : public base::Singletone<SoundSystem>, public SoundListener {
public:
    SoundSystem();
    ~SoundSystem() override;

    std::vector<base::SingletoneBase*> GetDependencies() override;

    /// Starts the next track when a fade-out or a track has ended. The framework calls it every frame.
    void Update();

    /// Holds music and effects where they are.
    void Pause();
    void Resume();

    /// Volumes run from 0 to 1.
    float GetMusicVolume() const { return mMusicVolume; }
    void SetMusicVolume(float volume);
    /// Only stored: whoever plays a Sound applies it.
    float GetSoundVolume() const { return mSoundVolume; }
    void SetSoundVolume(float volume) { mSoundVolume = volume; }

    /// Fades out what plays over a second, then plays the track; one that already plays goes on. An empty path stops
    /// the music at once.
    void PlayMusic(std::string track);
    /// Plays the tracks in order, round and round.
    void SetPlaylist(std::vector<std::string> tracks);
    const std::string& GetCurrentTrack() const { return mCurrentTrack; }
    /// What follows the current track; empty for nothing.
    std::string GetNextTrack() const;

    /// Never null: the sound of a missing or damaged file is silent. The extension may be left out.
    std::unique_ptr<Sound> CreateSound(std::string_view path);

    /// Null when there is no audio device.
    platform::audio::Device* GetDevice() const { return mDevice.get(); }

private:
    void StartTrack(const std::string& track);
    /// A screen asks for its damaged track again at every visit, and a playlist comes round to it; its fault is logged
    /// the first time only.
    bool IsFirstFault(const std::string& track);
    void StopMusic();
    void SwitchTrack();

    std::unique_ptr<platform::audio::Device> mDevice;
    /// Read by the mixing thread for as long as `mMusic` lives.
    std::unique_ptr<base::Stream> mMusicSource;
    std::unique_ptr<platform::audio::Channel> mMusic;

    std::vector<std::string> mPlaylist;
    std::string mCurrentTrack;
    /// Not empty exactly while the current track fades out.
    std::string mPendingTrack;
    std::set<std::string, std::less<>> mFaultyTracks;
    float mMusicVolume = 1.0f;
    float mSoundVolume = 1.0f;
};
