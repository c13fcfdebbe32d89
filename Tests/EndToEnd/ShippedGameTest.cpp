// The game's own executable, played from outside by someone who has only the screen, the mouse and the keyboard.

#include "Core/File/XmlFile.h"
#include "Tests/EndToEnd/BakedLayer.h"
#include "Tests/Support/GameDriver.h"
#include "Tests/Support/StoreSaves.h"
#include "Tests/Support/XSession.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>

namespace test {
namespace {

using platform::win32::Point;
using platform::win32::Size;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using namespace std::chrono_literals;

constexpr Size kScreen{1440, 900};
constexpr Size kWindowClient{1366, 768};
/// Of the window, left of the game's x = 0.
constexpr int kMarginPixels = 171;
constexpr const char* kLogFile = "Vantoru/Tessarine/log.html";

constexpr int kCrystals = 1000;
/// A player who has won a level, and so finds the shop on the level select, and who has seen the shop's tutorial, so
/// that nothing stands between the shop and the purchase.
std::string Shopper() {
    return R"(<Profiles currentProfile="Anna"><Profile name="Anna">)"
           R"(<GameProfile crystals=")" +
           std::to_string(kCrystals) +
           R"(" last_cluster="0"><Level num="0" stars="1"/><BonusUpgrade num="0" upgrade="0"/>)"
           R"(<Tutorial level="0" complete="1"/></GameProfile></Profile></Profiles>)";
}

/// What the store holds of a purchase of the time upgrade's first step.
struct StoredTimeStep {
    int step = 0;
    int crystals = 0;

    bool operator==(const StoredTimeStep&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const StoredTimeStep& stored) {
        return out << "step " << stored.step << " and " << stored.crystals << " crystals";
    }
};

int ReadFirstTimeStepPrice() {
    tinyxml2::XMLDocument table;
    table.LoadFile(TESSARINE_BAKED_CONTENT "/data/levels.xml");
    const auto* upgrades = file::FindChild(table.RootElement(), "DataSheet", "id", "upgrades");
    const auto* price = file::FindChild(upgrades, "Element", "name", "time_cost");
    if (price == nullptr) {
        throw std::runtime_error("The upgrade table has no price of the time upgrade");
    }
    return price->IntAttribute("up1");
}

/// What it waits for in vain throws, which fails the test and leaves a picture of the screen.
class ShippedGameTest : public testing::Test {
protected:
    ShippedGameTest() {
        std::filesystem::copy_file(GAME_PATH, mExecutable);
        // With one colour any three cells in a row are a path, and it wins the level.
        mInstallation.SetLevels({"num='1' moves='5' time='0' chips='1' AA='3'"});
    }

    void Pack() {
        Launch({mExecutable, "--pack", "data"});
        Await("the pack", [&] { return std::filesystem::exists(mInstallation.Path() / "data.dat"); });
        PressKeys("alt+F4");
        EXPECT_EQ(mGame->Wait(), 0) << mGame->GetErrors();
    }

    void PlayAFirstSession() {
        Launch({mExecutable});
        // Only in a window are the pictures unscaled, and so recognised.
        SwitchScreenMode(kWindowClient);

        Click("main_menu", "buttons/play/");
        EnterName("Zoe 7");
        Click("start_end", "start/done/");
        Click("tutorial", "buttons/next/");
        Hover("tutorial", "buttons/back/");
        Click("tutorial", "buttons/next/");

        SwitchScreenMode(kScreen);
        SwitchScreenMode(kWindowClient);
        ExpectASecondStartToGiveWay();
        WinWithOnePath();

        Click("start_end", "end/menu/menu_");
        Click("level_select", "menu/");
        Click("main_menu", "buttons/exit/");
        Click("dialog", "buttons/next/");
        EXPECT_EQ(mGame->Wait(), 0) << mGame->GetErrors();
        EXPECT_THAT(ReadLog(), AllOf(testing::EndsWith("</body></html>"), Not(HasSubstr("Cannot"))));
        EXPECT_THAT(ReadProfiles(), AllOf(HasSubstr(R"(currentProfile="Zoe 7")"), HasSubstr(R"(is_windowed="1")"),
                                          HasSubstr(R"(<Level num="0" stars="3"/>)"),
                                          HasSubstr(R"(<Tutorial level="1" complete="1"/>)")));
    }

    /// Buys the time upgrade's first step and kills the game the moment that the purchase's save of that number has
    /// replaced the store, or a while after the last save when there are fewer.
    StoredTimeStep KillAtSaveOfAPurchase(int save) {
        constexpr auto kPurchasePatience = 30s;
        constexpr auto kLaterSavePatience = 1s;
        constexpr int kKilled = 128 + SIGKILL;

        mSession.GetHome().Write(GameDriver::kProfilesFile, Shopper());
        Launch({mExecutable});
        SwitchScreenMode(kWindowClient);
        Click("main_menu", "buttons/play/");
        Click("level_select", "upgrades/");
        Hover("upgrade", "level/plus_");

        StoreSaves saves(mSession.GetHome().Path() / GameDriver::kProfilesFile);
        // Not awaited: by the time the click is seen to end, every save of the purchase may be over.
        const auto click = mSession.Launch({"xdotool", "click", "1"});
        int seen = saves.Await(1, kPurchasePatience);
        seen += seen > 0 ? saves.Await(save - seen, kLaterSavePatience) : 0;
        mGame->Signal(SIGKILL);
        EXPECT_EQ(mGame->Wait(), kKilled) << mGame->GetErrors();
        EXPECT_EQ(click->Wait(), 0);
        if (seen == 0) {
            throw std::runtime_error("The purchase was never saved\n" + mGame->GetErrors());
        }
        return ReadTimeStep();
    }

    ContentView mInstallation;
    const std::string mExecutable = mInstallation.Path() / "tessarine";
    XSession mSession{kScreen};

private:
    std::string ReadLog() const { return mSession.GetHome().Read(kLogFile); }
    std::string ReadProfiles() const { return mSession.GetHome().Read(GameDriver::kProfilesFile); }

    StoredTimeStep ReadTimeStep() const {
        constexpr int kUnreadable = -1;
        const std::string text = ReadProfiles();
        tinyxml2::XMLDocument document;
        document.Parse(text.c_str(), text.size());
        const auto* stored = tinyxml2::XMLConstHandle(document.RootElement())
                                 .FirstChildElement("Profile")
                                 .FirstChildElement("GameProfile")
                                 .ToElement();
        if (stored == nullptr) {
            throw std::runtime_error("The store holds no progress:\n" + text);
        }
        const auto* time = file::FindChild(stored, "BonusUpgrade", "num", "0");
        return {time != nullptr ? time->IntAttribute("upgrade", kUnreadable) : kUnreadable,
                stored->IntAttribute("crystals", kUnreadable)};
    }

    void Await(const std::string& what, const std::function<bool()>& condition) {
        if (!Eventually([&] { return !mGame->IsRunning() || condition(); }) || !mGame->IsRunning()) {
            const std::string picture = testing::TempDir() + "shipped-game-" + std::to_string(mGame->GetId()) + ".png";
            mSession.Screenshot().SavePng(picture);
            throw std::runtime_error("Waited in vain for " + what + "; see " + picture + "\n" + mGame->GetErrors());
        }
    }

    void Launch(const std::vector<std::string>& command) {
        mGame = mSession.Launch(command);
        mWindow = mSession.FindWindow(*mGame);
        Await("the full screen", [&] { return mSession.GetClientSize(mWindow) == kScreen; });
    }

    /// Moves the pointer to a point of the game, which also tells where the window is just now, and looks.
    bool IsShownWithPointerAt(const BakedLayer& layer, Point point) const {
        const Point pixel = mSession.Locate(mWindow, {kMarginPixels + point.x, point.y});
        return layer.IsShownOn(mSession.Screenshot(), {pixel.x - point.x, pixel.y - point.y});
    }

    void PointAt(Point point) const { mSession.MoveMouse(mWindow, {kMarginPixels + point.x, point.y}); }

    /// Waits for the button to light up, which it does when its dialog takes input.
    void Hover(const std::string& layout, const std::string& button, int shiftDown = 0) {
        constexpr int kBeyondDoubleClickPixels = 10;
        // The button last clicked may still be lit in the same place.
        const BakedLayer lit(layout, button + "ac", shiftDown);
        Await("an unlit " + button, [&] { return !IsShownWithPointerAt(lit, {}); });

        mAimOffset = kBeyondDoubleClickPixels - mAimOffset;
        const Point center = BakedLayer(layout, button + "in", shiftDown).GetCenter();
        int tremor = 0; // A tutorial notices only a pointer that moves.
        Await(layout + ": " + button, [&] {
            tremor = 1 - tremor;
            return IsShownWithPointerAt(lit, {center.x + mAimOffset, center.y + kBeyondDoubleClickPixels + tremor});
        });
    }

    void Click(const std::string& layout, const std::string& button, int shiftDown = 0) {
        Hover(layout, button, shiftDown);
        mSession.Do({"click", "1"});
    }

    void PressKeys(const std::string& keys) {
        Await("the focus", [&] { return mSession.IsActive(mWindow); });
        mSession.Do({"key", keys});
    }

    void SwitchScreenMode(Size expectedClient) {
        PressKeys("alt+Return");
        Await("the other screen mode", [&] { return mSession.GetClientSize(mWindow) == expectedClient; });
    }

    void EnterName(const std::string& name) {
        constexpr int kRowOffset = 215;
        Hover("profile", "profiles/done/", kRowOffset);
        mSession.Do({"key", "--repeat", "10", "BackSpace"});
        mSession.Do({"type", name});
        Click("profile", "profiles/done/", kRowOffset);
        Click("profile", "buttons/next/");
    }

    void ExpectASecondStartToGiveWay() {
        const auto second = mSession.Launch({mExecutable});
        EXPECT_EQ(second->Wait(), 0);
        EXPECT_THAT(second->GetErrors(), HasSubstr("already running"));
        EXPECT_THAT(ReadLog(), AllOf(HasSubstr("SwitchScreenMode"), Not(HasSubstr("</html>"))));
    }

    /// Nothing shows when the tutorial has let go of the mouse, so the path is drawn until it counts.
    void WinWithOnePath() {
        const Point first = BakedLayer("interface", "field/chips/l_t").GetCenter();
        const Point last = BakedLayer("interface", "field/chips/r_b").GetCenter();
        Await("a won level", [&] {
            PointAt(first);
            mSession.Do({"mousedown", "1"});
            PointAt({(first.x + last.x) / 2, first.y});
            mSession.Do({"sleep", "0.3", "mouseup", "1", "sleep", "0.7"});
            return ReadProfiles().find("<Level ") != std::string::npos;
        });
    }

    std::unique_ptr<ChildProcess> mGame;
    std::string mWindow;
    int mAimOffset = 0;
};

TEST_F(ShippedGameTest, ANewPlayerWinsALevelAndLeavesWithTheContentInItsFolder) {
    PlayAFirstSession();
}

TEST_F(ShippedGameTest, ANewPlayerWinsALevelAndLeavesWithThePackAlone) {
    Pack();
    // The logos are never packed.
    mInstallation.Remove("data");
    PlayAFirstSession();
}

TEST_F(ShippedGameTest, AKillAtAnySaveOfAPurchaseFindsTheStepEitherUnboughtOrPaidFor) {
    // A purchase stored whole is one save; a second one would be the payment, come apart from its step.
    constexpr std::array kSavesToKillAt = {1, 2};
    const StoredTimeStep before{0, kCrystals};
    const StoredTimeStep after{1, kCrystals - ReadFirstTimeStepPrice()};
    for (const int save : kSavesToKillAt) {
        SCOPED_TRACE("killed at save " + std::to_string(save));
        EXPECT_THAT(KillAtSaveOfAPurchase(save), AnyOf(before, after));
    }
}

TEST(NoDisplayTest, TheGameSaysSoAndExitsWithOne) {
    const TempFolder home;
    ChildProcess game({GAME_PATH}, {{"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", "none"},
                                    {"SDL_VIDEODRIVER", std::nullopt},
                                    {"XDG_RUNTIME_DIR", home.Path()},
                                    {"XDG_DATA_HOME", home.Path()}});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.GetErrors(), HasSubstr("Cannot find a display"));
}

} // namespace
} // namespace test
