/*
 * Plays a sample through a voice registered with the shared mixer, or a music track with such a
 * voice beside it. The voice's state is read and changed under the mixer's lock, while the music
 * calls are made outside it. DispatchSync collects the flags for a finished sound or volume slide
 * and runs the matching callback.
 */
#include "Platform/Audio/Channel.h"

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/Track.h"

#include <algorithm>
#include <utility>

namespace platform::audio {
namespace {

/// Also turns a value that is not a number into silence.
float ClampVolume(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

} // namespace

Channel::Channel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const Sample> sample)
    : mMixer(std::move(mixer)), mVoice(std::make_unique<Voice>()) {
    // Filled in before the mixer gets to know the voice, while no lock is needed yet.
    mVoice->sample = std::move(sample);
    mMixer->Add(*mVoice);
}

Channel::Channel(std::shared_ptr<Mixer> mixer, std::unique_ptr<Track> track)
    : mMixer(std::move(mixer)), mVoice(std::make_unique<Voice>()), mTrack(std::move(track)) {
    mMixer->Add(*mVoice);
}

Channel::~Channel() {
    // A stream that outlived its voice would be heard at full volume.
    Stop();
    mMixer->Remove(*mVoice);
}

void Channel::Play() {
    // Also clears an end not yet dispatched, so that the new run does not report the old one's.
    Stop();
    {
        const auto lock = mMixer->Lock();
        mVoice->nextValue = 0;
        mVoice->playing = true;
    }
    if (!mTrack) {
        return;
    }
    // The voice is already marked as playing, so a track that fails to start has to take that
    // back.
    if (!mTrack->Play()) {
        Stop();
    } else if (mMixer->IsPaused()) {
        // Music started during a pause would otherwise be heard at once.
        Mix_PauseMusic();
    }
}

void Channel::Stop() {
    {
        const auto lock = mMixer->Lock();
        mVoice->playing = false;
        mVoice->ended = false;
    }
    if (mTrack) {
        Mix_HaltMusic();
    }
}

bool Channel::IsActive() const {
    const auto lock = mMixer->Lock();
    return mVoice->playing;
}

bool Channel::IsCutShort() const {
    return mTrack && mTrack->IsCutShort();
}

void Channel::SetVolume(float volume) {
    const auto lock = mMixer->Lock();
    mVoice->volume = ClampVolume(volume);
    // A volume set directly ends a slide under way and withdraws its report, so the slide's
    // callback does not run.
    mVoice->slideFramesLeft = 0;
    mVoice->slideEnded = false;
}

void Channel::SlideVolume(float volume, std::chrono::milliseconds time) {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>>;
    // At least one frame, so that the step below never divides by zero. Going from 1 to 0 in 100
    // frames gives a step of -0.01.
    const std::int64_t frames = std::max<std::int64_t>(std::chrono::duration_cast<Frames>(time).count(), 1);

    const auto lock = mMixer->Lock();
    mVoice->slideTarget = ClampVolume(volume);
    mVoice->slideStep = (mVoice->slideTarget - mVoice->volume) / static_cast<float>(frames);
    mVoice->slideFramesLeft = static_cast<std::size_t>(frames);
    mVoice->slideEnded = false;
}

void Channel::SetSync(SyncType type, std::function<void()> callback) {
    (type == SyncType::End ? mOnEnd : mOnSlideEnd) = std::move(callback);
}

void Channel::DispatchSync() {
    // A copy, because the callback may destroy this channel.
    std::function<void()> callback;
    {
        const auto lock = mMixer->Lock();
        // At most one callback runs per call. The slide's goes first; an end flagged beside it is
        // left untouched for the next call.
        if (std::exchange(mVoice->slideEnded, false)) {
            callback = mOnSlideEnd;
        } else if (std::exchange(mVoice->ended, false)) {
            callback = mOnEnd;
        }
    }
    // Called with the lock released, because the callback may use this channel, whose methods take
    // the lock themselves.
    if (callback) {
        callback();
    }
}

} // namespace platform::audio
