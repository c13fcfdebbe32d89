#pragma once

#include "Core/Resource/ResourceHandle.h"

#include <memory>

namespace platform::audio {
class Channel;
}

namespace resource {
class ResourceSound;
}

/// One channel that plays a sound file. Made by SoundSystem::CreateSound; destroying it stops it.
class Sound {
public:
    /// Silent without a channel.
    Sound(resource::ResourceHandle<resource::ResourceSound> resource,
          std::unique_ptr<platform::audio::Channel> channel);
    ~Sound();

    /// From the start, also when it is still playing.
    void Play();
    /// From 0 to 1; slides there when given a time.
    void SetVolume(float volume, float seconds = 0.0f);

private:
    resource::ResourceHandle<resource::ResourceSound> mResource;
    std::unique_ptr<platform::audio::Channel> mChannel;
};
