/*
 * Passes calls on to the channel and ignores them when there is none.
 */
#include "Core/Sound/Sound.h"

#include "Platform/Audio/Channel.h"

Sound::Sound(resource::ResourceHandle<resource::ResourceSound> resource,
             std::unique_ptr<platform::audio::Channel> channel)
    : mResource(std::move(resource)), mChannel(std::move(channel)) {}

// The channel is declared after the resource handle, so it goes first, before the sound is given
// back.
Sound::~Sound() = default;

void Sound::Play() {
    if (mChannel) {
        mChannel->Play();
    }
}

void Sound::SetVolume(float volume, float seconds) {
    if (!mChannel) {
        return;
    }
    // Zero or a negative time sets the volume at once; 0.25 seconds becomes a slide of 250 ms.
    if (seconds > 0.0f) {
        mChannel->SlideVolume(volume,
                              std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds)));
    } else {
        mChannel->SetVolume(volume);
    }
}
