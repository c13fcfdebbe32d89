#pragma once

#include "Game/Level/Kinds.h"

#include <array>
#include <string_view>

/// The effects and the sound of the chips of one colour.
struct ChipTraits {
    std::string_view slowShine;
    std::string_view fastShine;
    std::string_view lowerCrust; ///< Behind the chips, when one is collected.
    std::string_view upperCrust;
    std::u16string_view fallSound;
};

/// Bonus chips, whose colour is None, have only the sound.
inline const ChipTraits& TraitsOf(ChipColor color) {
    static constexpr std::array<ChipTraits, kChipColorCount + 1> kTraits = {{
        {"", "", "", "", u"game_chip_fall_bonus"},
        {"red_t", "red_t_fast", "red_crust_a", "red_crust_b", u"game_chip_fall_red"},
        {"blue_t", "blue_t_fast", "blue_crust_a", "blue_crust_b", u"game_chip_fall_blue"},
        {"green_t", "green_t_fast", "green_crust_a", "green_crust_b", u"game_chip_fall_green"},
        {"yellow_t", "yellow_t_fast", "yellow_crust_a", "yellow_crust_b", u"game_chip_fall_yellow"},
    }};
    return kTraits[static_cast<std::size_t>(color)];
}
