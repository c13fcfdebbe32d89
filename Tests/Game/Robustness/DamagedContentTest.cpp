// One file of each kind is damaged in turn; with TESSARINE_DAMAGE_ALL set, every baked file is.

#include "Tests/Game/Robustness/Screens.h"

#include "Game/Menus/LevelSelect/LevelSelectDialog.h"
#include "Tests/Support/BoardPainting.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using test::Screen;

std::vector<std::string> FilesToDamage() {
    if (std::getenv("TESSARINE_DAMAGE_ALL") == nullptr) {
        return {"data/en_lang.xml",
                "data/game.xml",
                "data/levels.xml",
                "data/sounds.ini",
                "data/font/32.fnt",
                "data/font/32_0.png",
                "data/fx/fx2.ptc",
                "data/fx/fx2_0.png",
                "data/gui/main_menu/layers.xml",
                "data/gui/interface/atlas0.dds",
                "data/gui/ingame_menu/layers.xml",
                "data/gui/level_select/pictures/chapter_2.png",
                "data/music/menu.ogg",
                "data/sound/shuffle_end.ogg",
                "data/scene/2_bg.lib",
                "data/scene/2_la.scn",
                "data/scene/pop_show.scn",
                "logo/icon.png",
                "logo/logo.ini"};
    }
    // Lives only as long as the listing; what is returned are paths relative to its root, which
    // each test applies to its own content.
    const test::ContentView content;
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content.Path())) {
        if (!entry.is_directory()) {
            files.push_back(entry.path().lexically_relative(content.Path()));
        }
    }
    return files;
}

/// A landscape's files, and its picture in the level select, carry its number.
int ChapterThatUses(const fs::path& file) {
    const std::string name = file.filename();
    // For "chapter_2.png" or "2_bg.lib" the digit 2 gives index 1. A name such as "fx2.ptc" has a
    // digit but is no landscape, so it gives 0, the first chapter.
    const std::size_t digit = name.find_first_of("12345678");
    const bool landscape = name.find("_bg") != std::string::npos || name.starts_with("chapter_");
    return landscape && digit != std::string::npos ? name[digit] - '1' : 0;
}

/// Visits every screen by mouse and wins a level, as far as the game lets it.
class DamagedContent : public testing::TestWithParam<std::string>, public test::GameDriver {
protected:
    DamagedContent() : GameDriver({.frameSeconds = 0.2f}) {
        std::vector<std::string> rows;
        // The goal of 3 can be met with a single path of three chips, which WinsLevel plays.
        for (int number = 1; number <= kLevelCount; ++number) {
            rows.push_back("num='" + std::to_string(number) + "' moves='2' time='0' chips='4' A1='3'");
        }
        SetLevels(rows);
        // Read after the levels are set, so a cut levels.xml is half of the short one, and before
        // the pictures are shrunk.
        mWholeFile = GetContent().Read(GetParam());
        GetContent().ShrinkPictures();
        // Stars on each level open every chapter, so the tour can reach the one whose files are
        // damaged.
        SetPlayer(0, std::vector<int>(kLevelCount, 2));
        // The first tutorial is marked as not yet seen, which brings up the tutorial screen in the
        // first level. If the mark were not in the store, erase would throw instead of leaving the
        // test without that screen.
        std::string store = GetAppData().Read(kProfilesFile);
        const std::string_view firstTutorial = "<Tutorial level='1' complete='1'/>";
        GetAppData().Write(kProfilesFile, store.erase(store.find(firstTutorial), firstTutorial.size()));
    }

    void ExpectToRunOrToNameTheFile() {
        // Three outcomes pass: the tour succeeds, or it falls short and the log names the file
        // while the game runs on, or the game ends with exit code 1 and the file is named. A game
        // that runs on must still find its way back to the main menu.
        const bool started = Start<Game>() != nullptr;
        const bool sawAll = started && Tour();
        if (!sawAll) {
            // A picture is asked for without its extension.
            const std::string& file = GetParam();
            // For "data/font/32_0.png" the log has to contain "data/font/32_0"; a path without
            // that ending is looked for whole.
            EXPECT_THAT(GetLog(), testing::HasSubstr(file.substr(0, file.rfind(".png"))));
        }
        const bool runs = started && Step();
        EXPECT_TRUE(!runs || ReturnToMainMenu(*this)) << "Stuck at " << NameOf(test::TopScreen());
        EXPECT_EQ(ShutDown(), runs ? 0 : 1);
    }

    bool Tour() {
        if (!Reaches(Screen::MainMenu)) {
            return false;
        }
        // Joined with &= so that a screen that fails to open does not keep the later ones from
        // being visited. The chain below stops at its first failure, as each screen there is
        // reached from the one before, and sawAll stands last so that an earlier failure doesn't
        // cut it short.
        bool sawAll = Visits(u"buttons/options/in", Screen::Options);
        sawAll &= Visits(u"buttons/profile/in", Screen::Profiles);
        sawAll &= Visits(u"buttons/exit/in", Screen::ExitQuestion);
        return Opens(u"main_menu", u"buttons/play/in", Screen::LevelSelect) &&
               Opens(u"level_select", u"upgrades/in", Screen::Shop) &&
               Opens(u"upgrade", u"done/in", Screen::LevelSelect) && ChoosesLevel() && WinsLevel() && sawAll;
    }

    std::string mWholeFile;

private:
    /// Also expects the screen to be drawn: a failure there is not logged.
    bool Reaches(Screen screen) {
        constexpr float kPatienceSeconds = 20.0f;
        constexpr float kSettleSeconds = 1.0f;
        // False either when the screen doesn't come up in time or when the game ends while it
        // settles.
        if (!RunUntil([screen] { return test::TopScreen() == screen; }, kPatienceSeconds) || !RunFor(kSettleSeconds)) {
            return false;
        }
        // Counted around a single step: exactly one picture must be presented.
        const std::size_t presented = GetDevice().PresentCount();
        Step();
        EXPECT_EQ(GetDevice().PresentCount(), presented + 1) << NameOf(screen);
        return true;
    }

    bool Opens(std::u16string_view layout, std::u16string_view button, Screen screen) {
        ClickLayer(layout, button);
        return Reaches(screen);
    }

    bool Visits(std::u16string_view button, Screen screen) {
        const bool opened = Opens(u"main_menu", button, screen);
        // The return comes first, so that it is also tried when the screen did not open.
        return ReturnToMainMenu(*this) && opened;
    }

    bool ChoosesLevel() {
        for (int page = 0; page < ChapterThatUses(GetParam()); ++page) {
            // The result is not used here, as the chapter reached is checked below.
            Opens(u"level_select", u"arrow_right/in", Screen::LevelSelect);
        }
        // Gives the page time to settle before the button's position is read for the click.
        RunFor(2.0f);
        const LevelSelectDialog& dialog = *FindFrame<LevelSelectDialog>();
        EXPECT_EQ(dialog.GetChapter(), ChapterThatUses(GetParam()));
        const LevelButton& first = dialog.GetLevelButton(0);
        ClickAt({first.GetX(), first.GetY()});
        return Reaches(Screen::LevelStart) && Opens(u"start_end", u"start/done/in", Screen::Level);
    }

    bool WinsLevel() {
        AwaitState(GameFieldState::Playing);
        // Tutorial pages are clicked away one by one; the limit of 20 ends the loop if one never
        // closes.
        for (int page = 0; page < 20 && RunFor(1.0f) && test::TopScreen() == Screen::Tutorial; ++page) {
            Reaches(Screen::Tutorial);
            ClickLayer(u"tutorial", u"buttons/next/in");
        }
        // Remembered rather than returned at once, so that the level is still won when its menu
        // fails.
        const bool sawMenu = Opens(u"interface", u"menu/in", Screen::LevelMenu) &&
                             Opens(u"ingame_menu", u"ingame_menu/resume/in", Screen::Level);
        // Three equal chips in the first row, joined by the path below, meet the goal of 3.
        test::Paint(GetField().GetBoard(), {"rrr"});
        PlayPath({{0, 0}, {2, 0}});
        return Reaches(Screen::Summary) && sawMenu;
    }
};

TEST_P(DamagedContent, IsDoneWithoutOrNamedWhenMissing) {
    // An empty string here would mean that there was nothing to take away, and the test would
    // prove nothing.
    ASSERT_FALSE(mWholeFile.empty());
    GetContent().Remove(GetParam());
    ExpectToRunOrToNameTheFile();
}

TEST_P(DamagedContent, IsDoneWithoutOrNamedWhenCutShort) {
    // Keeps the first half, rounded down, so the beginning of the file still looks right to a
    // reader.
    GetContent().Replace(GetParam(), mWholeFile.substr(0, mWholeFile.size() / 2));
    ExpectToRunOrToNameTheFile();
}

INSTANTIATE_TEST_SUITE_P(, DamagedContent, testing::ValuesIn(FilesToDamage()), [](const auto& file) {
    std::string name = file.param;
    // Test names may hold only letters, digits and underscores, so "logo/icon.png" becomes
    // "logo_icon_png". The character is taken as unsigned because isalnum is undefined for
    // negative values.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
});

} // namespace
