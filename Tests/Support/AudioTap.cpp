/*
 * Lets a test hear the engine by pointing SDL's disk audio driver at a named pipe. The constructor
 * opens the reading end and sets the variables for the next device, and Listen takes frames of two
 * floats from the pipe. ConstantWav makes 16-bit mono input to play.
 */
#include "Tests/Support/AudioTap.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

AudioTap::AudioTap() {
    constexpr int kSmallestPipeBytes = 4096;
    const std::filesystem::path path = mFolder.Path() / "output";
    EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opened without waiting for the writer; reads do wait.
    mPipe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(mPipe, F_SETFL, 0);
    // A full pipe stops the writer: 4096 bytes hold 512 frames of 8 bytes, about 12 ms.
    fcntl(mPipe, F_SETPIPE_SZ, kSmallestPipeBytes);
    // Once the tap has closed the pipe, a write then fails instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

AudioTap::~AudioTap() {
    close(mPipe);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::vector<float> AudioTap::Listen(double seconds) {
    std::vector<float> left(static_cast<std::size_t>(seconds * kFramesPerSecond));
    for (float& value : left) {
        float frame[2] = {};
        // Without a writer the read returns 0 at once, and the values not yet filled stay 0.
        if (read(mPipe, frame, sizeof frame) != sizeof frame) {
            ADD_FAILURE() << "No audio device plays into the tap";
            break;
        }
        value = frame[0];
    }
    return left;
}

std::string ConstantWav(float level, double seconds) {
    std::string file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file += static_cast<char>(value >> (8 * i));
        }
    };
    constexpr std::uint32_t kBytesPerFrame = 2;
    const auto frames = static_cast<std::uint32_t>(seconds * AudioTap::kFramesPerSecond);
    file += "RIFF";
    // What follows this field besides the samples: 4 + 8 + 16 + 8 = 36 bytes.
    put(36 + frames * kBytesPerFrame, 4);
    file += "WAVEfmt ";
    put(16, 4); // The size of the format,
    put(1, 2);  // integer samples,
    put(1, 2);  // one channel.
    put(AudioTap::kFramesPerSecond, 4);
    put(AudioTap::kFramesPerSecond * kBytesPerFrame, 4);
    put(kBytesPerFrame, 2);
    put(kBytesPerFrame * 8, 2);
    file += "data";
    put(frames * kBytesPerFrame, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The signed step keeps negative levels in two's complement. A level of 0.5 gives 16384,
        // the bytes 00 40; a level of 1 would wrap to -32768.
        put(static_cast<std::uint32_t>(static_cast<std::int32_t>(level * 32768.0f)), kBytesPerFrame);
    }
    return file;
}

} // namespace test
