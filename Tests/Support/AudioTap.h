#pragma once

#include "Tests/Support/TempFolder.h"

#include <string>
#include <vector>

namespace test {

/// Makes the next audio device play into a pipe. The mixer runs only as fast as the test listens, so what is heard
/// does not depend on the machine's load. Destroy the tap before the device, which cannot close while it is held up.
class AudioTap {
public:
    static constexpr int kFramesPerSecond = 44100;
    /// The most that has been mixed but not yet heard.
    static constexpr double kLatencySeconds = 0.1;

    AudioTap();
    ~AudioTap();
    AudioTap(const AudioTap&) = delete;
    AudioTap& operator=(const AudioTap&) = delete;

    /// The left channel of the next stretch of output.
    std::vector<float> Listen(double seconds);
    /// The level of the output once everything done so far can be heard.
    float Level() { return Listen(kLatencySeconds).back(); }

private:
    TempFolder mFolder;
    int mPipe = -1;
};

/// A WAV file that holds one constant level, by which it can be told in the output.
std::string ConstantWav(float level, double seconds);

} // namespace test
