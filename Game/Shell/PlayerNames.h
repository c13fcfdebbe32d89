#pragma once

#include <string>
#include <vector>

/// The names in the profile store, without its placeholder.
std::vector<std::u16string> GetPlayerNames();
/// The current player's name, or the word for a guest while there is no player.
std::u16string GetDisplayedPlayerName();
