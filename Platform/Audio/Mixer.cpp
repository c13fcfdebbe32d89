/*
 * Turns each buffer of the mixing thread into the final output: the stream already in it is
 * scaled, the samples are added, and the sum is clamped. Reaching an end only sets a flag on the
 * voice; no callback runs here. The mutex is not recursive, so code that holds it calls FindStream
 * and not HasStream.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>

namespace platform::audio {
namespace {

void ApplyVolume(Voice& voice, std::span<float> output) {
    for (std::size_t i = 0; i < output.size(); i += kValuesPerFrame) {
        const float volume = voice.NextVolume();
        output[i] *= volume;
        output[i + 1] *= volume;
    }
}

void AddSample(Voice& voice, std::span<float> output) {
    const std::vector<float>& values = voice.sample->values;
    // A slide runs on after the sound has ended, so that it still reaches its target and sets
    // slideEnded.
    for (std::size_t i = 0; i < output.size() && (voice.playing || voice.slideFramesLeft > 0); i += kValuesPerFrame) {
        const float volume = voice.NextVolume();
        if (voice.playing && voice.nextValue == values.size()) {
            voice.playing = false;
            voice.ended = true;
        }
        if (voice.playing) {
            output[i] += values[voice.nextValue] * volume;
            output[i + 1] += values[voice.nextValue + 1] * volume;
            voice.nextValue += kValuesPerFrame;
        }
    }
}

} // namespace

float Voice::NextVolume() {
    if (slideFramesLeft > 0) {
        --slideFramesLeft;
        // Counting back from the target makes the last frame land on it exactly, with no rounding
        // piled up. With target 1, step 0.25 and 4 frames left, the volumes are 0.25, 0.5, 0.75
        // and 1.
        volume = slideTarget - slideStep * static_cast<float>(slideFramesLeft);
        slideEnded = slideFramesLeft == 0;
    }
    return volume;
}

void Mixer::Add(Voice& voice) {
    const auto lock = Lock();
    mVoices.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
    const auto lock = Lock();
    std::erase(mVoices, &voice);
}

bool Mixer::HasStream() {
    const auto lock = Lock();
    return FindStream() != nullptr;
}

void Mixer::SetPaused(bool paused) {
    const auto lock = Lock();
    mPaused = paused;
}

bool Mixer::IsPaused() {
    const auto lock = Lock();
    return mPaused;
}

void Mixer::Mix(std::span<float> output) {
    const auto lock = Lock();
    if (mPaused) {
        std::fill(output.begin(), output.end(), 0.0f);
        return;
    }
    if (Voice* stream = FindStream()) {
        ApplyVolume(*stream, output);
    }
    for (Voice* voice : mVoices) {
        if (voice->sample) {
            AddSample(*voice, output);
        }
    }
    for (float& value : output) {
        value = std::clamp(value, -1.0f, 1.0f);
    }
}

void Mixer::EndStream() {
    const auto lock = Lock();
    // SDL_mixer also calls the finish hook when music is halted, so a stream that is no longer
    // marked as playing gets no end.
    if (Voice* stream = FindStream(); stream != nullptr && stream->playing) {
        stream->playing = false;
        stream->ended = true;
    }
}

Voice* Mixer::FindStream() const {
    const auto found = std::find_if(mVoices.begin(), mVoices.end(), [](const Voice* voice) { return !voice->sample; });
    return found != mVoices.end() ? *found : nullptr;
}

} // namespace platform::audio
