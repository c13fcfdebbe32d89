/*
 * Maps a kind of quest to the name of its icon, through a table fixed at compile time.
 */
#pragma once

#include "Game/Level/Tables/LevelInfo.h"

#include <array>
#include <string_view>

/// The kind's layer in the layout "data/gui/quest_icons".
constexpr std::u16string_view QuestIconName(QuestKind kind) {
    // The kind's value is the index, so the names must stand in the order of the enum; a kind
    // inserted in the middle needs its name at the same place.
    constexpr std::array<std::u16string_view, kQuestKindCount> kNames = {
        u"quest_icon/any_chips",   u"quest_icon/red_chip",    u"quest_icon/blue_chip",   u"quest_icon/green_chip",
        u"quest_icon/yellow_chip", u"quest_icon/any_figures", u"quest_icon/g_figure",    u"quest_icon/line_figure",
        u"quest_icon/z_figure",    u"quest_icon/bomb_figure", u"quest_icon/any_bonus",   u"quest_icon/bomb",
        u"quest_icon/lightning",   u"quest_icon/chain_bomb",  u"quest_icon/chain_light", u"quest_icon/scores",
        u"quest_icon/slot"};
    return kNames[static_cast<std::size_t>(kind)];
}
