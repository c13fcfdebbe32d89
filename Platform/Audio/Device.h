#pragma once

// The audio library: decoded samples on any number of channels and one streamed track, mixed on a thread of its own.
//
// Every call is made from one thread, and so is every sync callback. Only a stream's FileCallbacks also run on the
// mixing thread. One device is open at a time; it may be closed and opened again. Samples and their channels may
// outlive it and are silent from then on, but a stream must be destroyed first.

#include "Platform/Audio/Channel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform::audio {

class Mixer;
struct Sample;

/// How a stream reads its file. Called on the mixing thread, one call at a time, for as long as the stream lives.
struct FileCallbacks {
    std::function<std::uint64_t()> length;
    /// Returns the number of bytes read.
    std::function<std::size_t(std::span<std::byte>)> read;
    /// Moves to a position counted from the start and tells whether it got there.
    std::function<bool(std::uint64_t)> seek;
};

class Device {
public:
    /// Opens the default output at 44100 Hz. Null when there is none; GetLastError then says why.
    static std::unique_ptr<Device> Init();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Silences the output and holds every channel and slide where it is, until Start.
    void Pause();
    void Start();

    /// Decodes a whole OGG or WAV file. Null when it is damaged; a file that is cut short gives what it holds.
    std::shared_ptr<const Sample> SampleLoad(std::span<const std::byte> file);
    std::unique_ptr<Channel> SampleGetChannel(std::shared_ptr<const Sample> sample);

    /// A channel that decodes an OGG or WAV file while it plays. Null when the file cannot be decoded or a stream
    /// exists; a file that is cut short plays as far as it goes.
    std::unique_ptr<Channel> StreamCreateFileUser(FileCallbacks file);

private:
    Device();

    std::shared_ptr<Mixer> mMixer;
};

/// A sample of an OGG file that ends before its sound does.
bool IsCutShort(const Sample& sample);

/// Why the last call that returned null failed.
std::string GetLastError();

} // namespace platform::audio
