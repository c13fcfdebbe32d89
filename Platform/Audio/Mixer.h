#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace platform::audio {

constexpr int kFramesPerSecond = 44100;
constexpr std::size_t kValuesPerFrame = 2;

/// Decoded sound: interleaved stereo frames.
struct Sample {
    std::vector<float> values;
    bool cutShort = false;
};

/// The part of a channel that the mixing thread works on. Touched only under the mixer's lock.
struct Voice {
    /// The volume for one more frame of output.
    float NextVolume();

    /// Null for the stream.
    std::shared_ptr<const Sample> sample;
    std::size_t nextValue = 0;
    bool playing = false;
    bool ended = false;

    float volume = 1.0f;
    float slideTarget = 1.0f;
    float slideStep = 0.0f;
    std::size_t slideFramesLeft = 0;
    bool slideEnded = false;
};

/// Applies the volumes and sums the voices. The decoder's own mixer knows only 128 volume steps, changed between
/// buffers, which makes a slide audibly rough.
///
/// The mixing thread takes the lock while it holds the decoder's, so nothing calls the decoder under this lock.
class Mixer {
public:
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mMutex); }

    /// The voice is borrowed until it is removed.
    void Add(Voice& voice);
    void Remove(Voice& voice);
    bool HasStream();

    void SetPaused(bool paused);
    bool IsPaused();

    /// Turns a buffer that holds the stream at full volume, or silence, into the final output.
    void Mix(std::span<float> output);

    /// Notes that the stream has run out.
    void EndStream();

private:
    Voice* FindStream() const;

    std::mutex mMutex;
    std::vector<Voice*> mVoices;
    bool mPaused = false;
};

} // namespace platform::audio
