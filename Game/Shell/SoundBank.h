#pragma once

// The game's sound effects by name, as "data/sounds.ini" lists them. A file is loaded at its first play and belongs to
// the bank until DeleteSounds; names that give the same file share one channel. An unlisted name plays nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Sound;

class SoundBank {
public:
    static SoundBank& Instance();

    SoundBank();
    ~SoundBank();

    /// Starts afresh with the names of the file; a missing file lists none, and is logged.
    void LoadIni();
    /// Must be called while the engine is still up.
    void DeleteSounds();

    /// Plays at the effects volume. Null for an unlisted name.
    Sound* Play(std::u16string_view name);
    /// Plays at the volume that the sound last had, but not at all while the effects are turned off.
    void PlayKeepVolume(std::u16string_view name);
    /// Plays unless this call played the name less than the interval ago.
    void PlayThrottled(std::u16string_view name, float intervalSeconds);

    /// Advances the clock of PlayThrottled.
    void Update(float seconds);

    /// The files loaded so far.
    std::size_t GetLoadedCount() const { return mLoaded.size(); }

private:
    template <typename Value>
    using ByName = std::map<std::u16string, Value, std::less<>>;

    Sound* FindSound(std::u16string_view name);
    Sound& LoadSound(const std::u16string& fileName);

    ByName<std::u16string> mFileNames;
    ByName<std::unique_ptr<Sound>> mLoaded;
    /// Of every listed name from the start, so that a play adds no entry.
    ByName<float> mLastPlays;
    float mClockSeconds = 0.0f;
};
