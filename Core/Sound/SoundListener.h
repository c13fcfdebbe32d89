/*
 * Both handlers do nothing by default, so a listener overrides what it needs.
 */
#pragma once

class Sound;

class SoundListener {
public:
    virtual ~SoundListener() = default;

    virtual void OnSoundFinished(Sound& /*sound*/) {}
    virtual void OnMusicFinished() {}
};
