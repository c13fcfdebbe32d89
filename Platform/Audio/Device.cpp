/*
 * Opens SDL_mixer's output as 32-bit float stereo and hands out channels that share one Mixer.
 * SDL_mixer decodes the stream into each buffer, and the post-mix hook passes that buffer to
 * Mixer::Mix, which applies the volumes and adds the samples. Samples are decoded whole when they
 * are loaded, while a stream is a Track that is read as it plays. The global pointer serves the
 * finish hook and also marks the device as open.
 */
#include "Platform/Audio/Device.h"

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/Track.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform::audio {
namespace {

/// 23 ms: short enough for a click to answer the hand, long enough for a busy machine.
constexpr int kBufferFrames = 1024;

/// The open device's mixer; the decoder's end hook carries no user pointer.
Mixer* gOpenMixer = nullptr;

void MixBuffer(void* mixer, Uint8* bytes, int size) {
    // SDL gives the size in bytes: 1024 stereo frames come as 8192 bytes and make 2048 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

} // namespace

std::unique_ptr<Device> Device::Init() {
    if (gOpenMixer != nullptr) {
        SDL_SetError("the audio device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    // With no changes allowed, SDL converts for the hardware itself, so the cast to float in
    // MixBuffer holds on every output.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_F32SYS, kValuesPerFrame, kBufferFrames, nullptr,
                            kNoFormatChanges) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Device>(new Device());
}

Device::Device() : mMixer(std::make_shared<Mixer>()) {
    // Set before the finish hook is installed, because the hook uses the pointer without a check.
    gOpenMixer = mMixer.get();
    Mix_SetPostMix(MixBuffer, mMixer.get());
    Mix_HookMusicFinished([] { gOpenMixer->EndStream(); });
}

Device::~Device() {
    // The hooks go first, so that the mixing thread no longer reaches the mixer while the rest is
    // closed.
    Mix_HookMusicFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpenMixer = nullptr;
}

void Device::Pause() {
    // The music stops before the mixer falls silent, and Start goes the other way round. Otherwise
    // the decoder could move on through buffers that Mix then blanks, and that part of the stream
    // would be lost.
    Mix_PauseMusic();
    mMixer->SetPaused(true);
}

void Device::Start() {
    mMixer->SetPaused(false);
    Mix_ResumeMusic();
}

std::shared_ptr<const Sample> Device::SampleLoad(std::span<const std::byte> file) {
    const auto size = static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader(SDL_RWFromConstMem(file.data(), size), SDL_RWclose);
    const Mix_MusicType format = reader ? DetectFormat(*reader) : MUS_NONE;
    if (format == MUS_NONE) {
        return nullptr;
    }
    const bool cutShort = format == MUS_OGG && EndsWithinOggStream(*reader);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(reader.get(), SDL_FALSE),
                                                                     Mix_FreeChunk);
    if (!chunk) {
        return nullptr;
    }
    // The decoder has already converted the sound to the device's format, so a frame takes 8
    // bytes. An incomplete last frame is dropped, since AddSample finds the end only when its
    // position equals the size exactly.
    const std::size_t frames = chunk->alen / (sizeof(float) * kValuesPerFrame);
    if (frames == 0) {
        SDL_SetError("the file holds no sound");
        return nullptr;
    }
    auto sample = std::make_shared<Sample>();
    sample->values.resize(frames * kValuesPerFrame);
    std::memcpy(sample->values.data(), chunk->abuf, sample->values.size() * sizeof(float));
    sample->cutShort = cutShort;
    return sample;
}

bool IsCutShort(const Sample& sample) {
    return sample.cutShort;
}

std::unique_ptr<Channel> Device::SampleGetChannel(std::shared_ptr<const Sample> sample) {
    return sample ? std::make_unique<Channel>(mMixer, std::move(sample)) : nullptr;
}

std::unique_ptr<Channel> Device::StreamCreateFileUser(FileCallbacks file) {
    if (mMixer->HasStream()) {
        SDL_SetError("another stream is open");
        return nullptr;
    }
    std::unique_ptr<Track> track = Track::Open(std::move(file));
    return track ? std::make_unique<Channel>(mMixer, std::move(track)) : nullptr;
}

std::string GetLastError() {
    return SDL_GetError();
}

} // namespace platform::audio
