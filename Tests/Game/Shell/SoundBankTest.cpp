/*
 * Checks the sound bank by listening to what it plays. The fixture writes two constant waves of
 * different level and an ini file, loads the bank, and takes the peak of the output. That peak
 * tells which file was played and how loud, with 0 for silence.
 */
#include "Game/Shell/SoundBank.h"

#include "Core/Sound/SoundSystem.h"
#include "Tests/Support/AudioTest.h"

#include <algorithm>

namespace {

class SoundBankTest : public test::AudioTest {
protected:
    // At full volume a.wav peaks at 0.5 and bb.wav at 0.25, which is how the tests tell them
    // apart.
    void Load(std::string_view ini) {
        Write("data/sound/a.wav", test::ConstantWav(0.5f, 0.05));
        Write("data/sound/bb.wav", test::ConstantWav(0.25f, 0.05));
        Write("data/sounds.ini", ini);
        SoundSystem::Instance();
        mBank.LoadIni();
    }

    /// The level of what has just been played, heard to its end.
    float Peak() {
        // Listens for 0.2 seconds to sounds of 0.05, so none runs on into the next measurement.
        const std::vector<float> output = Tap().Listen(0.2);
        return *std::max_element(output.begin(), output.end());
    }

    void TearDown() override {
        // The bank gives up its sounds before the base class takes down the audio beneath them.
        mBank.DeleteSounds();
        AudioTest::TearDown();
    }

    SoundBank mBank;
};

TEST_F(SoundBankTest, ReadsItsNamesFromTheIniFile) {
    mBank.LoadIni();
    EXPECT_EQ(mBank.Play(u"first"), nullptr);

    // A byte order mark, both kinds of line end, blanks inside names and values, a second equals
    // sign and a missing extension are all put up with. Of two lines for "twice" the later wins,
    // and "bare" is known but silent.
    Load("\xEF\xBB\xBF"
         "first=a.wav\r\n\r\n my sound\t= b b = ignored\n#hidden=a.wav\ntwice=a\ntwice=bb\nbare\ncl\xC3\xA9=a.wav");
    const std::pair<std::u16string_view, float> levels[] = {
        {u"first", 0.5f}, {u"mysound", 0.25f}, {u"twice", 0.25f}, {u"bare", 0.0f}, {u"cl\u00E9", 0.5f}};
    for (const auto& [name, level] : levels) {
        EXPECT_NE(mBank.Play(name), nullptr);
        EXPECT_EQ(Peak(), level);
    }
    for (const std::u16string_view unlisted : {u"#hidden", u"hidden", u"my sound", u""}) {
        EXPECT_EQ(mBank.Play(unlisted), nullptr);
    }
    // Two names for the same file share one Sound.
    Sound* shared = mBank.Play(u"first");
    EXPECT_EQ(mBank.Play(u"cl\u00E9"), shared);
}

TEST_F(SoundBankTest, KeepingTheVolumeStillRespectsAPlayerWhoTurnedEffectsDown) {
    Load("a=a");
    const auto keptAt = [this](float volume) {
        SoundSystem::Instance().SetSoundVolume(volume);
        mBank.PlayKeepVolume(u"a");
        return Peak();
    };
    EXPECT_EQ(keptAt(0.0f), 0.0f);
    // The wave's 0.5 at half volume gives 0.25. That level is kept when the volume rises to 1,
    // even after a silent play in between, until a plain Play restores 0.5.
    EXPECT_EQ(keptAt(0.5f), 0.25f);
    EXPECT_EQ(keptAt(0.0f), 0.0f);
    EXPECT_EQ(keptAt(1.0f), 0.25f);
    mBank.Play(u"a");
    EXPECT_EQ(Peak(), 0.5f);
}

TEST_F(SoundBankTest, ThrottlesEachNameByItsOwnLastPlayAlsoWhenTheClockRewinds) {
    Load("a=a\nb=bb");
    struct Step {
        float wait;
        std::u16string_view name;
        float level;
    };
    // With an interval of 0.5 seconds, "a" is silent at 0.25 while "b" plays there, and "a" plays
    // again at 0.5. The long wait brings the sum to 100 seconds, and the interval still holds
    // after it.
    const Step steps[] = {{0.0f, u"a", 0.5f},  {0.25f, u"a", 0.0f}, {0.0f, u"b", 0.25f}, {0.25f, u"a", 0.5f},
                          {99.5f, u"a", 0.5f}, {0.25f, u"a", 0.0f}, {0.25f, u"a", 0.5f}};
    for (const Step& step : steps) {
        mBank.Update(step.wait);
        mBank.PlayThrottled(step.name, 0.5f);
        EXPECT_EQ(Peak(), step.level) << "step " << &step - steps;
    }
}

} // namespace
