/*
 * Random picks of an index or a board cell, drawn from the shared generator.
 */
#pragma once

#include "Core/Base/Math/Random.h"
#include "Game/Level/Rules/Grid.h"

/// From the game's generator. The count must not be 0.
inline std::size_t RandomIndex(std::size_t count) {
    return math::RandomBelow(static_cast<std::uint32_t>(count));
}

// Takes two draws, the column first; both sides of the board must be above 0.
inline Cell RandomCell(BoardSize size) {
    const std::uint32_t column = math::RandomBelow(static_cast<std::uint32_t>(size.columns));
    const std::uint32_t row = math::RandomBelow(static_cast<std::uint32_t>(size.rows));
    return {static_cast<int>(column), static_cast<int>(row)};
}
