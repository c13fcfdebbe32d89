#pragma once

// Boards drawn as rows of letters: r, b, g and y are plain chips; B is a bomb, L a lightning, C a chained bomb and H a
// chained lightning.

#include "Game/Level/Rules/Grid.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline void PrintTo(Cell cell, std::ostream* stream) {
    *stream << '(' << cell.column << ", " << cell.row << ')';
}

namespace test {

using Rows = std::vector<std::string>;
using Cells = std::vector<Cell>;

inline constexpr std::string_view kColorLetters = "rbgy";
inline constexpr std::string_view kBonusLetters = "BLCH";

inline BoardSize SizeOf(const Rows& rows) {
    return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
}

template <class SomeRows>
auto& LetterAt(SomeRows& rows, Cell cell) {
    return rows.at(static_cast<std::size_t>(cell.row)).at(static_cast<std::size_t>(cell.column));
}

inline Rows BlankRows(BoardSize size) {
    Rows rows(static_cast<std::size_t>(size.rows), std::string(static_cast<std::size_t>(size.columns), '.'));
    return rows;
}

// A letter that is not listed gives None.
inline ChipColor ColorOf(char letter) {
    return static_cast<ChipColor>(kColorLetters.find(letter) + 1);
}

inline BonusKind BonusOf(char letter) {
    return static_cast<BonusKind>(kBonusLetters.find(letter) + 1);
}

} // namespace test
