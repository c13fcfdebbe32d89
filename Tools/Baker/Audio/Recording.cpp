/*
 * Plays a score through FluidSynth into interleaved stereo floats and encodes them as Ogg Vorbis
 * with libsndfile. The constructor does its work in a fixed order: it renders the notes, fades
 * both ends, scales the faded result to the wanted loudness and then puts a short silence in
 * front. Rendering runs from one sorted note event to the next, so changes fall on exact frames.
 * Encoding goes to a string in memory, whose random stream number is then cleared to keep the
 * output repeatable.
 */
#include "Tools/Baker/Audio/Recording.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

namespace baker {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
// A voice's pan is an offset from this centre: -64 gives 0 and 63 gives 127, the ends of a MIDI
// controller's range.
constexpr int kMiddlePan = 64;
constexpr double kFadeInSeconds = 0.003;
/// Silence into which the encoder may smear the first attack, which would otherwise start the file with a click.
constexpr double kLeadSeconds = 0.006;
constexpr double kLoudnessWindowSeconds = 0.05;
/// Leaves room for the encoder's overshoot.
constexpr float kHighestPeak = 0.7f;

size_t FrameAt(double seconds) {
    // Fractions of a frame are dropped: 0.003 seconds are 132.3 frames and become 132.
    return static_cast<size_t>(seconds * Recording::kFramesPerSecond);
}

/// A velocity of 0 ends the note; at one moment the ends come first.
struct Event {
    // The order of the members is the sort order. Velocity must follow the frame directly, or an
    // end could come after the start of the same key at that frame and cut the new note off.
    size_t frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const Event&) const = default; // NOLINT(modernize-use-nullptr): misread by clang-tidy 14.
};

// Channels are numbered by the voices' order, as in Perform, which sets up the instruments.
std::vector<Event> EventsOf(const Score& score) {
    std::vector<Event> events;
    int channel = 0;
    for (const Voice& voice : score.voices) {
        for (auto note = voice.notes.begin(); note != voice.notes.end(); ++note) {
            // A note that rings on must not end the next one of its pitch.
            const auto next =
                std::find_if(note + 1, voice.notes.end(), [&](const Note& other) { return other.key == note->key; });
            // A note from 0 to 3 seconds whose key is struck again at 2 ends at 2. Without this,
            // its late end would silence the second note at 3.
            const double end =
                next != voice.notes.end() ? std::min(note->endSeconds, next->startSeconds) : note->endSeconds;
            events.push_back({FrameAt(note->startSeconds), note->velocity, channel, note->key});
            // No end may lie beyond the score, since the sample buffer holds just that many
            // frames.
            events.push_back({FrameAt(std::min(end, score.seconds)), 0, channel, note->key});
        }
        ++channel;
    }
    std::sort(events.begin(), events.end());
    return events;
}

/// The encoder draws the stream's serial number at random. This sets it to 0 on every page and mends the checksums.
void ClearSerialNumber(std::string& ogg) {
    constexpr size_t kSerialAt = 14;
    constexpr size_t kChecksumAt = 22;
    constexpr size_t kSegmentCountAt = 26;
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    const auto byteAt = [&ogg](size_t at) { return static_cast<uint8_t>(ogg[at]); };
    // Goes from page to page. The header has 27 bytes, the last of which counts the segments; a
    // table with one size byte for each segment follows, then the data. One segment of 30 bytes
    // gives a page of 27 + 1 + 30 = 58 bytes.
    for (size_t page = 0, end = 0; page < ogg.size(); page = end) {
        const size_t segments = byteAt(page + kSegmentCountAt);
        end = page + kSegmentCountAt + 1 + segments;
        for (size_t i = 1; i <= segments; ++i) {
            end += byteAt(page + kSegmentCountAt + i);
        }
        uint32_t checksum = 0;
        std::memset(&ogg[page + kSerialAt], 0, sizeof(uint32_t));
        // Ogg computes the checksum with its own field set to zero, so the old value must be
        // cleared before the loop.
        std::memset(&ogg[page + kChecksumAt], 0, sizeof(checksum));
        for (size_t at = page; at < end; ++at) {
            // This checksum takes the highest bit first, so each byte enters at the top and the
            // register shifts left.
            checksum ^= uint32_t{byteAt(at)} << 24;
            for (int bit = 0; bit < 8; ++bit) {
                checksum = (checksum << 1) ^ (checksum >> 31 != 0 ? kPolynomial : 0);
            }
        }
        // Ogg stores the checksum with its lowest byte first, which is the order in memory on a
        // little-endian machine.
        std::memcpy(&ogg[page + kChecksumAt], &checksum, sizeof(checksum));
    }
}

/// An Ogg stream is only ever appended to.
SF_VIRTUAL_IO AppendingToString() {
    // The pointer handed to sf_open_virtual comes back as bytes and must be the string. Its size
    // serves as both length and position, because writing happens at the end.
    const auto size = [](void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); };
    return {.get_filelen = size,
            .seek = [](sf_count_t, int,
                       void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* data, sf_count_t count, void* bytes) {
                    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data),
                                                             static_cast<size_t>(count));
                    return count;
                },
            .tell = size};
}

} // namespace

Recording::Recording(const Score& score) : mSamples(FrameAt(score.seconds) * kChannels) {
    Perform(score);
    FadeEnds(score.fadeSeconds);
    Normalize(score.loudness);
    // The silence comes last: added earlier, it would take up the fade-in, which lasts 132 frames
    // against its 264, and leave the first attack unfaded.
    mSamples.insert(mSamples.begin(), FrameAt(kLeadSeconds) * kChannels, 0.0f);
}

void Recording::Perform(const Score& score) {
    // Declared before the synth and so destroyed after it, because the synth uses the settings as
    // long as it lives.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kFramesPerSecond);
    // Loads the samples of the chosen instruments only, not those of the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    NoteDependency(kSoundFont);
    if (fluid_synth_sfload(synth.get(), kSoundFont, 0) == FLUID_FAILED) {
        Fail(kSoundFont, "cannot be loaded as a sound font");
    }

    int channel = 0;
    for (const Voice& voice : score.voices) {
        fluid_synth_program_change(synth.get(), channel, voice.program);
        fluid_synth_cc(synth.get(), channel, kPanControl, kMiddlePan + voice.pan);
        // The channel moves on here, after the last of the voice's three calls. A reverb of 0.4
        // becomes 50 of 127.
        fluid_synth_cc(synth.get(), channel++, kReverbControl, static_cast<int>(score.reverb * 127));
    }

    size_t frame = 0;
    // Left and right samples alternate, so they start at offsets 0 and 1 and both advance by 2.
    // The end must not lie before the current frame, or the unsigned difference would wrap; the
    // sorted events see to that.
    const auto renderUpTo = [&](size_t end) {
        float* samples = mSamples.data() + frame * kChannels;
        fluid_synth_write_float(synth.get(), static_cast<int>(end - frame), samples, 0, kChannels, samples, 1,
                                kChannels);
        frame = end;
    };
    for (const Event& event : EventsOf(score)) {
        // The sound before the event is rendered first, so that the event takes effect at its own
        // frame.
        renderUpTo(event.frame);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    // The rest after the last event holds the notes dying away.
    renderUpTo(FrameCount());
}

void Recording::FadeEnds(double fadeOutSeconds) {
    for (size_t i = 0; i < mSamples.size(); ++i) {
        const size_t frame = i / kChannels;
        const double in = std::min(1.0, static_cast<double>(frame) / static_cast<double>(FrameAt(kFadeInSeconds)));
        const double out =
            std::min(1.0, static_cast<double>(FrameCount() - 1 - frame) / static_cast<double>(FrameAt(fadeOutSeconds)));
        // Squaring makes the end die away faster than a straight line: halfway through the fade
        // the factor is 0.25. The first and last frames become 0, and dividing by the channel
        // count gives both sides the same factor.
        mSamples[i] *= static_cast<float>(in * out * out);
    }
}

void Recording::Normalize(double loudness) {
    const auto window = static_cast<std::ptrdiff_t>(FrameAt(kLoudnessWindowSeconds) * kChannels);
    double loudestEnergy = 0;
    // A window is 2205 frames, or 4410 samples, and the next starts half a window later, so a loud
    // moment cut by one window falls inside another. A recording shorter than a window yields no
    // energy and ends up silent.
    for (auto start = mSamples.begin(); mSamples.end() - start >= window; start += window / kChannels) {
        loudestEnergy = std::max(loudestEnergy, std::inner_product(start, start + window, start, 0.0));
    }
    const auto [lowest, highest] = std::minmax_element(mSamples.begin(), mSamples.end());
    // Loudness is in decibels below full scale, measured as the root mean square of the loudest
    // window: -20 asks for 0.1.
    const double wanted = std::pow(10.0, loudness / 20) / std::sqrt(loudestEnergy / static_cast<double>(window));
    // The peak limit wins over the wanted loudness. If the window measures 0.05 at -20, the wanted
    // gain is 2, but a peak of 0.5 allows 0.7 / 0.5 = 1.4. Silence gets 0, as there is nothing to
    // divide by.
    const float gain =
        loudestEnergy > 0 ? std::min(static_cast<float>(wanted), kHighestPeak / std::max(-*lowest, *highest)) : 0.0f;
    for (float& sample : mSamples) {
        sample *= gain;
    }
}

std::string Recording::EncodeOgg() const {
    std::string bytes;
    SF_VIRTUAL_IO output = AppendingToString();
    SF_INFO format = {.frames = 0,
                      .samplerate = kFramesPerSecond,
                      .channels = kChannels,
                      .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                      .sections = 0,
                      .seekable = 0};
    SNDFILE* file = sf_open_virtual(&output, SFM_WRITE, &format, &bytes);
    if (file == nullptr) {
        Fail("libsndfile", sf_strerror(nullptr));
    }
    // A second at a time: the encoder keeps what it is given on the stack.
    for (size_t frame = 0; frame < FrameCount(); frame += kFramesPerSecond) {
        sf_writef_float(file, &mSamples[frame * kChannels],
                        static_cast<sf_count_t>(std::min<size_t>(kFramesPerSecond, FrameCount() - frame)));
    }
    // Closing writes the last pages, so it must come before the serial numbers are cleared.
    sf_close(file);
    ClearSerialNumber(bytes);
    return bytes;
}

} // namespace baker
