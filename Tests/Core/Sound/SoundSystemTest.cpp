/*
 * Each test writes small WAV or OGG files, drives the one SoundSystem instance through its public
 * calls and judges the samples that the tap hears. Constant-level files make the arithmetic
 * simple: the sample value tells which track is playing and at what volume, and counting samples
 * tells for how long. Run alternates Update with a short stretch of listening, because fades and
 * track changes are tested as a game would drive them. SecondsBetween and TracksIn then turn the
 * recorded output into durations and track numbers. Faults are checked through the captured log.
 */
#include "Core/Sound/SoundSystem.h"

#include "Core/Sound/Sound.h"
#include "Tests/Support/AudioTest.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using test::AudioTap;
using test::ConstantWav;
using testing::ElementsAre;
using testing::HasSubstr;

// Allows for rounding in the mixer when a level is compared. Exact comparisons are kept for
// silence and for the clipped level 1.0.
constexpr float kTolerance = 1e-3f;

class SoundSystemTest : public test::AudioTest {
protected:
    /// Tracks "1", "2" and "3" have the levels 0.1, 0.2 and 0.3.
    void WriteTracks(double seconds) {
        // The files carry no extension, so a track is asked for by its bare number. TracksIn
        // relies on these levels to turn a sample back into that number.
        for (const int number : {1, 2, 3}) {
            Write(std::to_string(number), ConstantWav(0.1f * static_cast<float>(number), seconds));
        }
    }

    /// The output of so many seconds of game frames.
    std::vector<float> Run(double seconds) {
        // One game frame: Update runs once before each 0.02 seconds of output, so whatever Update
        // decides can act up to that much late.
        constexpr double kFrameSeconds = 0.02;
        std::vector<float> output;
        // The sum of the steps is subject to rounding, so the output may be one step longer than
        // asked for. Tests therefore measure levels and durations, not the length of the output.
        for (double time = 0.0; time < seconds; time += kFrameSeconds) {
            Audio().Update();
            const std::vector<float> frame = Tap().Listen(kFrameSeconds);
            output.insert(output.end(), frame.begin(), frame.end());
        }
        return output;
    }

    /// A tone long enough for a page of sound before the last one, which the cut damages.
    void WriteCutOggTone(const char* path) const;

    static SoundSystem& Audio() { return SoundSystem::Instance(); }
};

// Counts the samples strictly between the two levels, wherever they lie, and divides by the frame
// rate. At 0.1 a track lies inside 0.05 to 1.0, so half a second of it gives 0.5, while silence
// adds nothing.
double SecondsBetween(const std::vector<float>& output, float lowLevel, float highLevel) {
    const auto isBetween = [=](float value) { return value > lowLevel && value < highLevel; };
    return static_cast<double>(std::count_if(output.begin(), output.end(), isBetween)) / AudioTap::kFramesPerSecond;
}

/// The numbers of the tracks that were heard at their full level, in order.
std::vector<long> TracksIn(const std::vector<float>& output) {
    // A level must repeat this many times before it counts as a track, which keeps the moving
    // levels of a fade out of the result.
    constexpr std::size_t kSteadyFrames = 100;
    std::vector<long> tracks;
    std::size_t steady = 0;
    for (std::size_t i = 1; i < output.size(); ++i) {
        steady = output[i] == output[i - 1] ? steady + 1 : 0;
        // Equality, not "at least", records a steady stretch once however long it lasts. A level
        // of 0.3 gives lround(3.0), hence track 3; silence is steady too and is left out by the
        // second condition. The music volume must be 1, or the numbers come out wrong.
        if (steady == kSteadyFrames && output[i] > 0.0f) {
            tracks.push_back(std::lround(output[i] * 10.0f));
        }
    }
    return tracks;
}

/// 441 Hz at the level 0.5, recorded at half the device's rate.
void WriteOggTone(const char* path, double seconds = 1.0) {
    constexpr int kRate = 22050;
    std::vector<float> tone(static_cast<std::size_t>(kRate * seconds));
    for (std::size_t i = 0; i < tone.size(); ++i) {
        // A period has 50 samples, and 22050 / 50 gives the 441 Hz. Taking the remainder first
        // keeps the angle below two pi, so precision does not fade as the index grows.
        tone[i] = 0.5f * std::sin(static_cast<float>(i % 50) / 25.0f * std::numbers::pi_v<float>);
    }
    SF_INFO info{0, kRate, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0};
    SNDFILE* file = sf_open(path, SFM_WRITE, &info);
    // A fatal assertion only leaves this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_NE(file, nullptr);
    sf_write_float(file, tone.data(), static_cast<sf_count_t>(tone.size()));
    sf_close(file);
}

// The levels add up: music at 0.2 * 0.5 gives 0.1, the first sound adds 0.8 * 0.25 for 0.3, and
// the second would bring 1.1, which is clipped to 1.0.
TEST_F(SoundSystemTest, SoundsAndMusicAreMixedEachAtItsOwnVolume) {
    WriteTracks(5.0);
    Write("loud.wav", ConstantWav(0.8f, 5.0));
    Audio().SetMusicVolume(0.5f);
    Audio().PlayMusic("2");
    // Looks at the whole start, so music that began at full volume for even one sample before its
    // own volume applied would fail here.
    EXPECT_THAT(Run(0.2), testing::Each(testing::Le(0.1f)));
    EXPECT_NEAR(Tap().Level(), 0.1f, kTolerance);

    auto first = Audio().CreateSound("loud");
    const auto second = Audio().CreateSound("loud");
    first->SetVolume(0.25f);
    first->Play();
    EXPECT_NEAR(Tap().Level(), 0.3f, kTolerance);
    second->Play();
    EXPECT_EQ(Tap().Level(), 1.0f);

    // Destroying a sound silences it. With the music at volume 0 as well, only the second sound's
    // 0.8 is left.
    first.reset();
    Audio().SetMusicVolume(0.0f);
    EXPECT_NEAR(Tap().Level(), 0.8f, kTolerance);

    second->SetVolume(0.5f, 0.3f);
    const std::vector<float> slide = Run(0.5);
    // The slide runs from 0.8 to 0.4 in 0.3 seconds. The bounds sit just inside both ends so that
    // the steady stretches are not counted; that drops about 0.0015 seconds of the slide, well
    // within the tolerance.
    EXPECT_NEAR(SecondsBetween(slide, 0.401f, 0.799f), 0.3, 0.005);
    EXPECT_NEAR(slide.back(), 0.4f, kTolerance);
}

TEST_F(SoundSystemTest, OggFilesPlayWholeAsSoundsAndAsMusic) {
    const test::LogCapture log;
    WriteOggTone("tone.ogg");
    // Sums the squared samples over time, which shows whether the whole tone was played without
    // needing to know when it began.
    const auto energyOf = [](const std::vector<float>& output) {
        return std::inner_product(output.begin(), output.end(), output.begin(), 0.0) / AudioTap::kFramesPerSecond;
    };
    // The mean square of a sine is half its squared peak, so one second at 0.5 gives 0.125. The
    // tolerance of 0.01 would be broken by losing a tenth of a second, which costs 0.0125.
    constexpr double kToneEnergy = 0.5 * 0.5 / 2;
    const auto sound = Audio().CreateSound("tone");
    sound->Play();
    // The extra 0.3 seconds leave room for output latency, so that the end of the tone is inside
    // the recording.
    EXPECT_NEAR(energyOf(Run(1.3)), kToneEnergy, 0.01);
    Audio().PlayMusic("tone.ogg");
    EXPECT_NEAR(energyOf(Run(1.3)), kToneEnergy, 0.01);
    EXPECT_EQ(log.Text(), "");
}

void SoundSystemTest::WriteCutOggTone(const char* path) const {
    WriteOggTone(path, 4.0);
    const std::string whole = Read(path);
    constexpr std::size_t kCutBytes = 100;
    // Dropping the last 100 bytes leaves the headers and the early sound intact, so the file opens
    // and plays before the damage is reached.
    Write(path, whole.substr(0, whole.size() - kCutBytes));
}

// Each track is asked for twice, yet the regular expression must match the entire log, so a second
// line for the same fault fails the test. The log is captured anew for each fault.
TEST_F(SoundSystemTest, EachFaultOfATrackIsLoggedOnceAndACutTrackPlaysAsFarAsItGoes) {
    struct Fault {
        const char* track;
        const char* logged;
        bool heard;
    };
    const Fault faults[] = {
        {"missing.ogg", "Cannot read the music 'missing.ogg'\n", false},
        {"noise.ogg", "Cannot decode the music 'noise.ogg': [^\n]+\n", false},
        {"cut.ogg", "The music 'cut.ogg' is cut short: [^\n]+\n", true},
    };
    Write("noise.ogg", "OggS and nothing more");
    WriteCutOggTone("cut.ogg");
    for (const auto& [track, logged, heard] : faults) {
        SCOPED_TRACE(track);
        test::LogCapture log;
        // A screen asks for its track at every visit.
        for (int start = 0; start < 2; ++start) {
            // Stopping first makes the next call a fresh start and not a repeated request for the
            // current track.
            Audio().PlayMusic("");
            Audio().PlayMusic(track);
            const std::vector<float> output = Run(0.2);
            // The tone peaks at 0.5, so a sample above 0.4 proves that it was heard. The 0.2
            // seconds cover only its beginning, far from the cut.
            EXPECT_EQ(std::any_of(output.begin(), output.end(), [](float value) { return value > 0.4f; }), heard);
        }
        EXPECT_THAT(log.Text(), testing::MatchesRegex(logged));
    }
}

TEST_F(SoundSystemTest, AnOggSoundCutShortPlaysAsFarAsItGoesAndIsLoggedOnce) {
    const test::LogCapture log;
    WriteCutOggTone("cut.ogg");
    const auto first = Audio().CreateSound("cut");
    const auto second = Audio().CreateSound("cut");
    // The second sound starts while the first, nearly four seconds long, may still be playing.
    // Both come from one file, so the log may hold only one line for the two.
    for (Sound* sound : {first.get(), second.get()}) {
        sound->Play();
        EXPECT_THAT(Run(0.2), testing::Contains(testing::Gt(0.4f)));
    }
    EXPECT_THAT(log.Text(), testing::MatchesRegex("The sound 'cut' is cut short: [^\n]+\n"));
}

// The track lasts 0.5 seconds and the run 1.5, so a looping track would still be audible at the
// end. Reaching the end silences the music but does not clear the current track's name.
TEST_F(SoundSystemTest, ATrackWithoutAPlaylistStaysTheCurrentTrackWhenItEnds) {
    WriteTracks(0.5);
    Audio().PlayMusic("2");
    EXPECT_THAT(TracksIn(Run(1.5)), ElementsAre(2));
    EXPECT_EQ(Tap().Level(), 0.0f);
    EXPECT_EQ(Audio().GetCurrentTrack(), "2");
    EXPECT_EQ(Audio().GetNextTrack(), "");
}

TEST_F(SoundSystemTest, ANewTrackStartsAfterAnEvenFadeOfOneSecond) {
    WriteTracks(5.0);
    Audio().PlayMusic("1");
    Run(0.2);
    Audio().PlayMusic("3");
    // Setting the volume in the middle of a change of track must not cut the fade short or restart
    // it.
    Audio().SetMusicVolume(1.0f);
    const std::vector<float> output = Run(1.4);
    // An even fade from 0.1 spends half a second below 0.05 and half a second above it. The upper
    // bound of 0.0999 leaves out the steady level before the fade.
    EXPECT_NEAR(SecondsBetween(output, 0.0f, 0.05f), 0.5, 0.005);
    EXPECT_NEAR(SecondsBetween(output, 0.05f, 0.0999f), 0.5, 0.005);
    EXPECT_THAT(TracksIn(output), ElementsAre(1, 3));
}

// Track 2 is asked for first and replaced 0.4 seconds later, while the old track is still fading,
// so it must never be heard. The first round returns to the track that is fading out, the second
// goes on to a new one.
TEST_F(SoundSystemTest, TheLastTrackAskedForDuringAFadeIsPlayed) {
    WriteTracks(9.0);
    Audio().PlayMusic("1");
    for (const int last : {1, 3}) {
        Audio().PlayMusic("2");
        Run(0.4);
        Audio().PlayMusic(std::to_string(last));
        // 1.4 seconds are enough for what is left of the one-second fade and for the chosen track
        // to reach its steady level.
        EXPECT_THAT(TracksIn(Run(1.4)), ElementsAre(last));
    }
}

TEST_F(SoundSystemTest, APlaylistPlaysInOrderWrapsAndFollowsAStranger) {
    WriteTracks(0.5);
    Audio().SetPlaylist({"1", "2", "3"});
    // Four tracks of half a second fill the two seconds, so the fourth shows the wrap back to the
    // first.
    EXPECT_THAT(TracksIn(Run(2.0)), ElementsAre(1, 2, 3, 1));

    Audio().PlayMusic("");
    EXPECT_EQ(Tap().Level(), 0.0f);
    Audio().SetPlaylist({"2", "1"});
    Audio().PlayMusic("");
    Tap().Level();
    Audio().PlayMusic("3");
    // Track 3 is not in the list. When it ends, the playlist takes over from its first entry,
    // which is 2.
    EXPECT_THAT(TracksIn(Run(1.0)), ElementsAre(3, 2));
}

TEST_F(SoundSystemTest, ATrackIsRestartedOnlyAfterItHasEnded) {
    WriteTracks(0.5);
    Audio().PlayMusic("1");
    const double before = SecondsBetween(Run(0.3), 0.05f, 1.0f);
    Audio().PlayMusic("1");
    // Asking again for a playing track changes nothing: the parts heard before and after the
    // request add up to the track's own 0.5 seconds. A restart would give more.
    EXPECT_NEAR(before + SecondsBetween(Tap().Listen(0.8), 0.05f, 1.0f), 0.5, 0.001);
    // Listen was called without Update, so the track ran out with no game frame in between. The
    // request must still notice the end and start it again.
    Audio().PlayMusic("1");
    EXPECT_NEAR(SecondsBetween(Run(0.8), 0.05f, 1.0f), 0.5, 0.001);
}

TEST_F(SoundSystemTest, PausingHoldsEverythingWhereItIs) {
    WriteTracks(0.5);
    const auto sound = Audio().CreateSound("2");
    Audio().PlayMusic("1");
    sound->Play();
    std::vector<float> output = Run(0.2);
    Audio().Pause();
    const std::vector<float> pause = Run(1.0);
    // Sound already buffered may still come out after the pause, but no more than the latency's
    // worth.
    EXPECT_LT(SecondsBetween(pause, 0.0f, 1.0f), AudioTap::kLatencySeconds);
    Audio().Resume();
    const std::vector<float> rest = Run(0.6);

    const auto areaOf = [](const std::vector<float>& part) {
        return std::accumulate(part.begin(), part.end(), 0.0) / AudioTap::kFramesPerSecond;
    };
    // Level times time is the same however the playback is split: 0.5 seconds at 0.1 and at 0.2
    // give 0.15. A position lost in the pause would give less and a restart more, which is why the
    // samples heard during the pause are counted too.
    EXPECT_NEAR(areaOf(output) + areaOf(pause) + areaOf(rest), 0.5 * (0.1 + 0.2), 0.003);
}

TEST_F(SoundSystemTest, MissingAndDamagedFilesAreLoggedAndSilent) {
    const test::LogCapture log;
    Write("empty", "");
    Write("text", "no sound at all");
    // A plain WAV header takes 44 bytes, so 30 bytes end within it and leave no samples.
    Write("cut.wav", ConstantWav(0.5f, 1.0).substr(0, 30));
    Write("cut.ogg", "OggS and nothing more");
    // The names differ, so although the log keeps growing, a line written for an earlier file
    // cannot satisfy the check for a later one.
    for (const std::string name : {"missing", "empty", "text", "cut.wav", "cut.ogg"}) {
        const auto sound = Audio().CreateSound(name);
        // A sound whose file failed is still an object that takes the usual calls; callers need
        // not check for it.
        sound->SetVolume(1.0f);
        sound->Play();
        Audio().PlayMusic(name);
        EXPECT_THAT(Run(0.1), testing::Each(0.0f));
        EXPECT_THAT(log.Text(), HasSubstr("sound '" + name + "'"));
        EXPECT_THAT(log.Text(), HasSubstr("music '" + name + "'"));
    }
}

// The valid file written after the first sound would be audible if a failure were not remembered.
// The log must match as a whole, so the three sounds may produce only one line between them.
TEST_F(SoundSystemTest, ASoundFileThatCannotBeDecodedIsReadOnceForAllItsSoundsAndIsSilent) {
    const test::LogCapture log;
    Write("noise.wav", "RIFF and no sound");
    std::vector<std::unique_ptr<Sound>> sounds;
    sounds.push_back(Audio().CreateSound("noise.wav"));
    // Were the file read again, this one would be heard.
    Write("noise.wav", ConstantWav(0.5f, 1.0));
    sounds.push_back(Audio().CreateSound("noise.wav"));
    sounds.push_back(Audio().CreateSound("noise.wav"));
    for (const std::unique_ptr<Sound>& sound : sounds) {
        sound->SetVolume(1.0f);
        sound->Play();
    }
    EXPECT_THAT(Run(0.2), testing::Each(0.0f));
    EXPECT_THAT(log.Text(), testing::MatchesRegex("Cannot decode the sound 'noise.wav'[^\n]*\n"));
}

TEST_F(SoundSystemTest, WithoutADeviceOneLineIsLoggedAndALaterStartHasSound) {
    const test::LogCapture log;
    WriteTracks(1.0);
    // SDL takes the name of its audio driver from this variable, and no driver has this one, so
    // the device cannot be opened.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio().SetPlaylist({"1", "2"});
    // These calls cover the interface without a device. Together they may log only a single line,
    // which the regular expression checks by allowing no second newline.
    Audio().CreateSound("3")->Play();
    Audio().Pause();
    Audio().Resume();
    Audio().Update();
    EXPECT_THAT(log.Text(), testing::MatchesRegex("[^\n]*No audio device[^\n]*\n"));

    // Two rounds show that the engine can be started again after a working run as well as after
    // the failed one.
    for (int start = 0; start < 2; ++start) {
        RestartEngine();
        Audio().PlayMusic("2");
        EXPECT_NEAR(Tap().Level(), 0.2f, kTolerance);
    }
}

} // namespace
