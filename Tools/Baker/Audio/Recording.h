#pragma once

#include "Tools/Baker/Audio/Score.h"

#include <string>

namespace baker {

/// A score as it sounds, in stereo.
class Recording {
public:
    static constexpr int kFramesPerSecond = 44100;
    static constexpr int kChannels = 2;

    /// Plays the score on the sound font's instruments, fades both ends and brings it to its loudness.
    explicit Recording(const Score& score);

    /// The same recording always gives the same bytes.
    std::string EncodeOgg() const;

private:
    void Perform(const Score& score);
    void FadeEnds(double fadeOutSeconds);
    void Normalize(double loudness);
    size_t FrameCount() const { return mSamples.size() / kChannels; }

    std::vector<float> mSamples;
};

} // namespace baker
