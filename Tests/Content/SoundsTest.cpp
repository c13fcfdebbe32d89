/*
 * Measures the baked sounds and music as sample data, and runs the baker itself on small scores. A
 * wave is read whole into memory, and its methods give loudness or the strength of a tone between
 * two times in seconds. The first tests find their files through the baked text files and hold
 * each one to common limits of loudness and cleanness. The baker tests write a score, run the
 * program as a child process and look at what it played or complained of.
 */
#include "Tests/Support/ChildProcess.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <regex>
#include <sndfile.hh>
#include <span>

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 44100;
constexpr int kChannels = 2;

const fs::path kBuild = TESSARINE_BAKED_CONTENT;

struct Wave {
    explicit Wave(const fs::path& path) {
        SndfileHandle file(path.string());
        EXPECT_EQ(file.samplerate(), kFramesPerSecond) << path;
        EXPECT_EQ(file.channels(), kChannels) << path;
        samples.resize(static_cast<size_t>(file.frames()) * kChannels);
        file.read(samples.data(), static_cast<sf_count_t>(samples.size()));
    }

    double Seconds() const { return static_cast<double>(samples.size()) / (kFramesPerSecond * kChannels); }

    std::span<const float> Between(double from, double to) const {
        const auto index = [this](double seconds) {
            // Times are clamped to the wave and cut to a whole frame, so a part starts on a left
            // sample: 0.5 s becomes frame 22050 and index 44100. The start must not lie after the
            // end, as the length is an unsigned difference.
            return std::min(samples.size(), static_cast<size_t>(std::max(seconds, 0.0) * kFramesPerSecond) * kChannels);
        };
        return std::span(samples).subspan(index(from), index(to) - index(from));
    }

    double PeakDecibels(double from, double to) const {
        float peak = 0;
        for (const float sample : Between(from, to)) {
            peak = std::max(peak, std::abs(sample));
        }
        // Full scale is 0 dB and half of it about -6 dB. Silence gives minus infinity, which
        // passes every upper limit.
        return 20 * std::log10(peak);
    }

    double MeanDecibels(double from, double to) const {
        const std::span<const float> part = Between(from, to);
        // The mean square is a power, hence 10 and not 20: a steady 0.1 gives 0.01 and so -20 dB.
        // The part must not be empty, or 0 / 0 yields a NaN that fails each comparison.
        return 10 * std::log10(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) /
                               static_cast<double>(part.size()));
    }

    /// How much of one frequency the left channel holds.
    double Strength(double hertz, double from, double to) const {
        const std::span<const float> part = Between(from, to);
        double sine = 0;
        double cosine = 0;
        for (size_t i = 0; i < part.size(); i += kChannels) {
            // Since i counts the samples of both channels, it is divided by both factors to give
            // seconds. Sine and cosine together find the tone whatever its phase. The sums grow
            // with the length of the part, so compare strengths only over equal spans.
            const double phase = 2 * M_PI * hertz * static_cast<double>(i) / (kFramesPerSecond * kChannels);
            sine += part[i] * std::sin(phase);
            cosine += part[i] * std::cos(phase);
        }
        return std::hypot(sine, cosine);
    }

    std::vector<float> samples;
};

/// The first group of every match in a baked text file.
std::vector<std::string> FindAll(const char* file, const std::string& pattern) {
    std::ifstream stream(kBuild / file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

void ExpectClean(const Wave& wave) {
    EXPECT_LT(wave.PeakDecibels(0, wave.Seconds()), -1) << "clips";
    EXPECT_LT(wave.PeakDecibels(0, 0.001), -50) << "starts with a click";
    EXPECT_LT(wave.PeakDecibels(wave.Seconds() - 0.005, wave.Seconds()), -60) << "ends with a click";
}

// Shared by two tests: the loudest stretch of each sound must lie between -25 and -13 dB, and the
// mean of each track between -29 and -25 dB, so music stays beneath the sounds.
constexpr double kQuietestSoundDecibels = -25;

TEST(BakedSounds, EverySoundOfTheGameIsCleanPromptAndWithinTwelveDecibelsOfTheOthers) {
    for (const std::string name :
         {"button_over", "button_click", "upgrade_increase", "game_chip_select", "game_chip_collect",
          "game_chip_fall_red", "game_chip_fall_blue", "game_chip_fall_green", "game_chip_fall_yellow",
          "game_chip_fall_bonus", "game_quest_done", "game_bonus_bomb", "game_bonus_chained_bomb",
          "game_bonus_lightning", "game_bonus_chained_lightning", "shuffle_start", "shuffle_end"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> files = FindAll("data/sounds.ini", "\\b" + name + " *= *(\\S+)");
        ASSERT_EQ(files.size(), 1u);
        const Wave wave(kBuild / "data/sound" / files[0]);
        ExpectClean(wave);
        EXPECT_GT(wave.PeakDecibels(0, 0.025), -30) << "comes late";

        // The loudest 0.1 s counts, found by a window moved in steps of 5 ms, so that a long fade
        // does not make a sound seem quiet. A sound too short for one window keeps the -100 and
        // fails.
        double loudest = -100;
        for (int step = 0; step * 0.005 + 0.1 < wave.Seconds(); ++step) {
            loudest = std::max(loudest, wave.MeanDecibels(step * 0.005, step * 0.005 + 0.1));
        }
        EXPECT_GT(loudest, kQuietestSoundDecibels);
        EXPECT_LT(loudest, kQuietestSoundDecibels + 12);
    }
}

TEST(BakedSounds, EveryTrackIsCleanLongEvenAndQuieterThanTheQuietestSound) {
    const std::vector<std::string> tracks = FindAll("data/game.xml", "(\\w+\\.ogg)");
    ASSERT_GE(tracks.size(), 3u);
    for (const std::string& track : tracks) {
        SCOPED_TRACE(track);
        const Wave wave(kBuild / "data/music" / track);
        ASSERT_GT(wave.Seconds(), 60);
        ExpectClean(wave);
        const double mean = wave.MeanDecibels(0, wave.Seconds());
        EXPECT_LT(mean, kQuietestSoundDecibels);
        EXPECT_GT(mean, kQuietestSoundDecibels - 4);
        // The last stretch stops more than 5 s before the end, which leaves a closing fade out of
        // the comparison.
        for (int second = 0; second + 10 < wave.Seconds(); second += 5) {
            EXPECT_NEAR(wave.MeanDecibels(second, second + 5), mean, 7) << "at " << second << " s";
        }
    }
}

class SoundBaker : public testing::Test {
protected:
    /// The body is line 3 of the score. Returns what the baker complains of.
    std::string Bake(const std::string& body, const std::string& output = "out.ogg") {
        const fs::path score =
            mFolder.Write("score.xml", "<Score step='.5' bar='2' tail='.2' loudness='-20' reverb='0'>\n"
                                       "<Chord name='A'>a3 e4</Chord><Chord name='C'>c4 g4</Chord>\n" +
                                           body + "\n</Score>");
        test::ChildProcess baker({kBuild / "baker", "score", score, mFolder.Path() / output});
        const bool baked = baker.Wait() == 0;
        EXPECT_EQ(fs::exists(mFolder.Path() / output), baked);
        return baked ? "" : baker.GetErrors();
    }

    test::TempFolder mFolder;
};

TEST_F(SoundBaker, PlaysTheWrittenNotesAtTheirTimesAndGivesTheSameBytesTwice) {
    const std::string body = "<Phrase name='turn'>A C</Phrase>"
                             "<Voice program='11' octave='1' pattern='1 2'>turn f#4 a#4:.5 -:.5 |</Voice>";
    ASSERT_EQ(Bake(body), "");
    ASSERT_EQ(Bake(body, "again.ogg"), "");
    EXPECT_TRUE(mFolder.Read("out.ogg") == mFolder.Read("again.ogg"));

    const Wave wave(mFolder.Path() / "out.ogg");
    // The notes fill six steps of 0.5 s, as a#4 and the rest share the last one; with the tail of
    // 0.2 s that makes 3.2 s.
    EXPECT_NEAR(wave.Seconds(), 3.2, 0.01);
    constexpr double kSemitone = 1.0595;
    double start = 0;
    for (const double hertz : {440.0, 659.3, 523.3, 784.0, 740.0, 932.3}) {
        // The half step of a#4 ends 0.25 s after its start, so the window may not reach further.
        const auto strength = [&](double tone) { return wave.Strength(tone, start + 0.15, start + 0.25); };
        for (const double other : {hertz / 2, hertz / kSemitone, hertz * kSemitone}) {
            EXPECT_GT(strength(hertz), 4 * strength(other)) << hertz << " Hz against " << other;
        }
        start += 0.5;
    }
}

TEST_F(SoundBaker, RefusesABadScoreWithItsLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Voice program='11'>c5 d5 | e5 |</Voice>", ":3: bar 2 has the wrong length"},
        {"<Voice program='11'>h5</Voice>", ":3: 'h5' is neither a note nor a name"},
        {"<Voice program='11'>c5:-2</Voice>", ":3: 'c5:-2' has no length"},
        {"<Voice program='11' pattern='1 3'>A</Voice>", ":3: a chord has no tone 3"},
        {"<Phrase name='x'>c5 x</Phrase><Voice program='11'>x</Voice>", ":3: the phrase holds itself"},
        {"", ":1: a score needs one to nine voices"},
    };
    for (const auto& [body, complaint] : cases) {
        EXPECT_THAT(Bake(body), testing::HasSubstr(std::string("score.xml") + complaint));
    }
}

} // namespace
