// Files that the game can do without, which it must not lose in silence.

#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Damage { Missing, CutInHalf };

struct LostFile {
    const char* path;
    Damage damage;
    const char* reason;
};

constexpr LostFile kLostFiles[] = {
    {"data/sounds.ini", Damage::Missing, "there is no such file"},
    {"logo/logo.ini", Damage::Missing, "there is no such file"},
    {"logo/icon.png", Damage::Missing, "there is no such file"},
    {"logo/icon.png", Damage::CutInHalf, "damaged"},
    {"data/music/menu.ogg", Damage::CutInHalf, "ends before"},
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

TEST(LostContent, IsNamedOnceInTheLogWithTheReasonOnTheWayToTheMainMenu) {
    for (const auto& [path, damage, reason] : kLostFiles) {
        SCOPED_TRACE(path);
        test::GameDriver game;
        game.SetPlayer();
        if (damage == Damage::Missing) {
            game.GetContent().Remove(path);
        } else {
            const std::string whole = game.GetContent().Read(path);
            game.GetContent().Replace(path, whole.substr(0, whole.size() / 2));
        }
        game.StartInMenu();
        EXPECT_THAT(LinesThatName(game.GetLog(), path), ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
