/*
 * Checks that volumes and window mode are stored as soon as they change and return after a
 * restart. The tests change them through the options dialog or Alt+Enter, then compare the sound
 * system and the window with the store or with a newly started game.
 */
#include "Core/Sound/SoundSystem.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Menus/OptionsDialog.h"
#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class Settings : public testing::Test, public test::GameDriver {
protected:
    Settings() : GameDriver({.monitor = {1920, 1080}}) {}

    void StartInOptions() {
        StartInMenu();
        ClickLayer(u"main_menu", u"buttons/options/in");
        WaitFor<OptionsDialog>();
    }

    /// Clicks a slider's bar that far from its middle, and lets the thumb glide there.
    void Slide(std::u16string_view bar, float shift) {
        ClickLayer(u"options", bar, {shift, 0.0f});
        RunFor(2.0f);
    }

    static std::pair<float, float> GetVolumes() {
        return {SoundSystem::Instance().GetSoundVolume(), SoundSystem::Instance().GetMusicVolume()};
    }
    static bool IsWindowed() { return Services().window->IsWindowed(); }
};

TEST_F(Settings, AreStoredAtOnceAndSurviveARestartEvenWithoutANamedPlayer) {
    StartInOptions();
    ASSERT_FALSE(IsWindowed());
    // A bar's middle stands for 0.5, so 74 to the left gives about 0.25 and 74 to the right about
    // 0.75.
    Slide(u"main_options/sound/sound_bar", -74.0f);
    Slide(u"main_options/music/music_bar", 74.0f);
    const auto [sound, music] = GetVolumes();
    EXPECT_NEAR(sound, 0.25f, 0.07f);
    EXPECT_NEAR(music, 0.75f, 0.07f);
    // Reads the store while the game is still running, so the value cannot come from saving at the
    // exit.
    EXPECT_NEAR(PlayerSettings::Read().musicVolume, music, 0.001f);
    ClickLayer(u"options", u"main_options/window/in");
    EXPECT_TRUE(IsWindowed());
    EXPECT_THAT(GetAppData().Read(kProfilesFile), HasSubstr(R"(is_windowed="1")"));

    // Building the sliders must not disturb the volumes.
    StartInOptions();
    EXPECT_TRUE(IsWindowed());
    EXPECT_THAT(GetVolumes(), testing::Pair(testing::FloatNear(sound, 0.001f), testing::FloatNear(music, 0.001f)));
}

TEST_F(Settings, TheSwitchesFollowAltEnterWhoseModeIsKeptToo) {
    SetPlayer();
    StartInOptions();
    PressAltEnter();
    ASSERT_TRUE(IsWindowed());
    // The window is already windowed, so this click must change nothing; a switch that missed
    // Alt+Enter might toggle it back.
    ClickLayer(u"options", u"main_options/window/in");
    EXPECT_TRUE(IsWindowed());
    ClickLayer(u"options", u"main_options/fullscreen/in");
    EXPECT_FALSE(IsWindowed());

    ClickLayer(u"options", u"buttons/menu/in");
    WaitFor<MainMenu>();
    // Changes the mode with the options closed, so that dialog cannot be what stores it.
    PressAltEnter();
    CloseWindow();
    StartInMenu();
    EXPECT_TRUE(IsWindowed());
}

} // namespace
