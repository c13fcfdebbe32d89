#pragma once

// The vocabulary that the tables, the board and the panels of a level share.

#include <compare>

/// A place on the board; column 0, row 0 is the top left. Cells are ordered by column, then by row.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.column * factor, a.row * factor}; }
    friend constexpr auto operator<=>(Cell, Cell) = default; // NOLINT(modernize-use-nullptr): misread by clang-tidy 14.
};

/// None is the colour of a bonus chip, and in a level's table a colour that is drawn when the level starts.
enum class ChipColor { None = 0, Red, Blue, Green, Yellow };
constexpr int kChipColorCount = 4;

enum class BonusKind { None = 0, Bomb, Lightning, ChainedBomb, ChainedLightning };
constexpr int kBonusKindCount = 4;

/// What four consecutive cells of a path can trace: L or J, I, S or Z, and O.
enum class FigureKind { Bent = 1, Straight, Zigzag, Square };
constexpr int kFigureKindCount = 4;
