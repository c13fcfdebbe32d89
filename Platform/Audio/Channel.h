#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace platform::audio {

class Mixer;
class Track;
struct Sample;
struct Voice;

enum class SyncType { SlideEnd, End };

/// One playback of a sample or a stream, with a volume of its own from 0 to 1. Made by the Device, stopped, at volume
/// 1; destroying it stops it.
class Channel {
public:
    Channel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const Sample> sample);
    Channel(std::shared_ptr<Mixer> mixer, std::unique_ptr<Track> track);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Plays from the start, also when already playing.
    void Play();
    void Stop();
    /// True from Play until Stop or the end, also while the device is paused.
    bool IsActive() const;
    /// A stream whose file ends before its sound does, which plays as far as the file goes.
    bool IsCutShort() const;

    /// Takes effect at once and abandons a slide, whose sync is then not called.
    void SetVolume(float volume);
    /// Moves the volume evenly from where it is now, in place of any slide under way.
    void SlideVolume(float volume, std::chrono::milliseconds time);

    /// Sets the one callback for a kind of event; an empty one removes it. Stop is not an end.
    void SetSync(SyncType type, std::function<void()> callback);
    /// Calls the sync of one event that has happened and was not yet dispatched. It may destroy the channel.
    void DispatchSync();

private:
    std::shared_ptr<Mixer> mMixer;
    std::unique_ptr<Voice> mVoice;
    std::unique_ptr<Track> mTrack;
    std::function<void()> mOnSlideEnd;
    std::function<void()> mOnEnd;
};

} // namespace platform::audio
