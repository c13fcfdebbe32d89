/*
 * Recognises the top frame by its dynamic type and clicks through the game's layouts by the names
 * of their buttons. One table row per screen holds the type, the layout and the buttons that lead
 * back to the main menu or on towards play. TopScreen turns a frame into an index of that table,
 * and the other functions look the row up again from that index. ReturnToMainMenu repeats this
 * once per second of play, with one way out clicked at a time, because each click may bring up
 * another screen.
 */
#include "Tests/Game/Robustness/Screens.h"

#include "Game/Level/GameScreen.h"
#include "Game/Level/SlotMachine/BuyBonusDialog.h"
#include "Game/Menus/IngameDialog.h"
#include "Game/Menus/LevelSelect/LevelSelectDialog.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Menus/OptionsDialog.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Menus/StartEnd/LevelStartDialog.h"
#include "Game/Menus/StartEnd/LevelSummaryDialog.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Game/Menus/Upgrades/UpgradeDialog.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/PlayerNames.h"
#include "Game/Shell/SplashScreen.h"

namespace test {
namespace {

// The type is held by reference, which is sound because type_info objects live until the program
// ends.
struct ScreenInfo {
    std::string_view name;
    const std::type_info& type;
    std::u16string_view layout = {};
    /// The buttons that lead towards the main menu and, where that is another way, towards play.
    std::u16string_view wayOut = {};
    // A row that gives no wayOn uses its wayOut for both, as the options do. A screen without a
    // way on therefore needs an explicit empty string, as in the level select.
    std::u16string_view wayOn = wayOut;
};

/// In the order of Screen.
const std::array<ScreenInfo, kScreenCount> kScreens = {{
    {"the splash", typeid(SplashScreen)},
    {"the main menu", typeid(MainMenu), u"main_menu", u"", u"buttons/play/in"},
    {"the options", typeid(OptionsDialog), u"options", u"buttons/menu/in"},
    {"the profiles", typeid(ProfilesDialog), u"profile", u"buttons/menu/in"},
    {"the exit question", typeid(CommonDialog), u"dialog", u"buttons/menu/in"},
    {"the level select", typeid(LevelSelectDialog), u"level_select", u"menu/in", u""},
    {"the shop", typeid(UpgradeDialog), u"upgrade", u"done/in"},
    {"the level start", typeid(LevelStartDialog), u"start_end", u"start/menu/in", u"start/done/in"},
    {"the level", typeid(GameScreen), u"interface", u"menu/in", u""},
    {"the slot offer", typeid(BuyBonusDialog), u"interface", u"menu/in", u"slot/buy/in"},
    {"the level's menu", typeid(IngameDialog), u"ingame_menu", u"ingame_menu/main_menu/in", u"ingame_menu/resume/in"},
    {"the summary", typeid(LevelSummaryDialog), u"start_end", u"end/menu/menu_in", u"end/next/next_in"},
    {"a tutorial", typeid(TutorialDialog), u"tutorial", u"buttons/next/in"},
    {"the pause", typeid(ShadowFrame)},
}};

// Screen::Between has no row, and at() throws for it, so callers must rule it out first.
const ScreenInfo& InfoOf(Screen screen) {
    return kScreens.at(static_cast<std::size_t>(screen));
}

/// The dialog for the first player's name has no way out but a name.
void NameFirstPlayer(GameDriver& game) {
    constexpr math::Vector2 kRowShift = {0, 215};
    game.ClickLayer(u"profile", u"profiles/empty", kRowShift);
    game.Type(u"x"); // The name may have been rubbed out.
    game.ClickLayer(u"profile", u"profiles/done/in", kRowShift);
}

// Makes one attempt and does not check what came of it. The main menu and the splash have no way
// out in the table, so nothing is clicked there.
void ClickWayOut(GameDriver& game, Screen screen) {
    if (screen == Screen::Between) {
        return;
    }
    if (const ScreenInfo& info = InfoOf(screen); !info.wayOut.empty()) {
        game.ClickLayer(info.layout, info.wayOut);
    }
    // The pause has no layout to look a button up in, so a click at the default position has to
    // do.
    if (screen == Screen::Pause) {
        game.ClickAt({});
    }
    // The screen is asked for again because the menu button clicked above may already have closed
    // the profiles. Only if they are still open is a player named, when there is none, and the
    // next button used.
    if (screen == Screen::Profiles && TopScreen() == screen) {
        if (GetPlayerNames().empty() && !game.FindFrame<ProfilesDialog>()->GetMenuButton().IsVisible()) {
            NameFirstPlayer(game);
        }
        game.ClickLayer(u"profile", u"buttons/next/in");
    }
}

// A main menu on top is not enough, since other frames could still lie beneath it.
bool IsMainMenuAlone() {
    return TopScreen() == Screen::MainMenu && Services().frames->GetFrames().size() == 1;
}

} // namespace

Screen TopScreen() {
    const std::vector<widget::Frame*>& frames = Services().frames->GetFrames();
    const widget::Frame* top = frames.empty() ? nullptr : frames.back();
    // With no frame at all the loop is skipped and the answer is Between.
    for (std::size_t index = 0; top != nullptr && index < kScreenCount; ++index) {
        // Compares the exact dynamic type, so a class derived from a listed one would not be
        // recognised and would count as Between.
        if (kScreens[index].type == typeid(*top)) {
            return static_cast<Screen>(index);
        }
    }
    return Screen::Between;
}

std::string_view NameOf(Screen screen) {
    // Between is answered here because InfoOf would throw for it.
    return screen == Screen::Between ? "no screen" : InfoOf(screen).name;
}

// Gives nothing for Between and for rows with an empty wayOn: the splash, the level select, the
// level and the pause.
std::optional<math::Vector2> FindWayOn(Screen screen) {
    if (screen == Screen::Between || InfoOf(screen).wayOn.empty()) {
        return std::nullopt;
    }
    return GameDriver::CenterOf(InfoOf(screen).layout, InfoOf(screen).wayOn);
}

bool ReturnToMainMenu(GameDriver& game) {
    constexpr int kMostClicks = 60;
    constexpr float kSecondsPerClick = 1.0f;
    // Twice in a row, because a menu that has just come up may be about to open a dialog by itself.
    int timesAlone = 0;
    // RunFor comes before each look, so a click has a second to take effect. At most 60 clicks are
    // made, and the effect of the last is no longer examined.
    for (int clicks = 0; clicks < kMostClicks && game.RunFor(kSecondsPerClick); ++clicks) {
        // A dialog that appears on the second look sets the count back to 0, and two more quiet
        // looks are needed. In between, ClickWayOut leaves a lone main menu untouched.
        timesAlone = IsMainMenuAlone() ? timesAlone + 1 : 0;
        if (timesAlone == 2) {
            return true;
        }
        ClickWayOut(game, TopScreen());
    }
    return false;
}

} // namespace test
