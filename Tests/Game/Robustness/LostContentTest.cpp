// Files that the game can do without, which it must not lose in silence.

#include "Game/Menus/StartEnd/LevelStartDialog.h"
#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A folder in place of a file is there and cannot be read, also by root, who may read any file.
enum class Damage { Missing, CutInHalf, AFolder };
/// How far the game is taken: some files are first asked for beyond the main menu.
enum class Tour { ToTheMainMenu, ToTheLevelStart };

struct LostFile {
    const char* path;
    Damage damage;
    const char* reason;
    Tour tour = Tour::ToTheMainMenu;
};

constexpr LostFile kLostFiles[] = {
    {"data/sounds.ini", Damage::Missing, "there is no such file"},
    {"data/sounds.ini", Damage::AFolder, "cannot be read"},
    {"logo/logo.ini", Damage::Missing, "there is no such file"},
    {"logo/logo.ini", Damage::AFolder, "cannot be read"},
    {"logo/icon.png", Damage::Missing, "there is no such file"},
    {"logo/icon.png", Damage::CutInHalf, "damaged"},
    {"data/music/menu.ogg", Damage::CutInHalf, "ends before"},
    {"data/scene/start_level.scn", Damage::Missing, "missing or damaged", Tour::ToTheLevelStart},
    {"data/scene/start_level.scn", Damage::CutInHalf, "missing or damaged", Tour::ToTheLevelStart},
};

std::vector<std::string> LinesThatName(const std::string& log, const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) {
        if (line.find("'" + path + "'") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The dialog's quest cell is moved and counted by several curved tweens, each of which asks for the curves.
void VisitTheLevelStart(test::GameDriver& game) {
    game.ClickLayer(u"main_menu", u"buttons/play/in");
    game.WaitFor<LevelStartDialog>();
}

TEST(LostContent, IsNamedOnceInTheLogWithTheReasonOnTheWayToWhereTheGameNeedsIt) {
    for (const auto& [path, damage, reason, tour] : kLostFiles) {
        SCOPED_TRACE(path);
        test::GameDriver game;
        game.SetPlayer();
        if (damage == Damage::Missing) {
            game.GetContent().Remove(path);
        } else if (damage == Damage::AFolder) {
            game.GetContent().Remove(path);
            std::filesystem::create_directory(game.GetContent().Path() / path);
        } else {
            const std::string whole = game.GetContent().Read(path);
            game.GetContent().Replace(path, whole.substr(0, whole.size() / 2));
        }
        game.StartInMenu();
        if (tour == Tour::ToTheLevelStart) {
            VisitTheLevelStart(game);
        }
        EXPECT_THAT(LinesThatName(game.GetLog(), path), ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
