#pragma once

// Tells which of the game's screens is on top, and finds the way from any of them back to the main menu.

#include "Tests/Support/GameDriver.h"

namespace test {

enum class Screen {
    Splash,
    MainMenu,
    Options,
    Profiles,
    ExitQuestion,
    LevelSelect,
    Shop,
    LevelStart,
    Level,
    SlotOffer,
    LevelMenu,
    Summary,
    Tutorial,
    Pause,
    /// No frame, or a dialog's backdrop alone.
    Between,
};

constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::Between);

Screen TopScreen();
std::string_view NameOf(Screen screen);
/// Where to click on that screen to get on with playing, if there is one such place.
std::optional<math::Vector2> FindWayOn(Screen screen);

/// Clicks its way out of whatever is open, until the main menu is the only frame. False if that takes longer than any
/// player would try, or if the game ends first.
[[nodiscard]] bool ReturnToMainMenu(GameDriver& game);

} // namespace test
