#pragma once

#include "Game/Level/Kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

/// The steps to a cell's neighbours: left, up, right, down. Ties between equally good routes follow this order.
constexpr std::array<Cell, 4> kDirections = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// The place of a colour, bonus or figure in a table that has one entry for each; not for None.
template <class Kind>
constexpr std::size_t KindIndex(Kind kind) {
    return static_cast<std::size_t>(kind) - 1;
}

/// The extent of a board. Looping over it visits the cells column by column, each from the top.
struct BoardSize {
    struct Iterator {
        constexpr Cell operator*() const { return {index / rows, index % rows}; }
        constexpr Iterator& operator++() {
            ++index;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

        int index;
        int rows;
    };

    constexpr bool Contains(Cell cell) const {
        return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
    }
    constexpr std::size_t CellCount() const {
        return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    }

    friend constexpr bool operator==(BoardSize, BoardSize) = default;

    constexpr Iterator begin() const { return {0, rows}; }            // NOLINT(readability-identifier-naming)
    constexpr Iterator end() const { return {columns * rows, rows}; } // NOLINT(readability-identifier-naming)

    int columns = 0;
    int rows = 0;
};

/// One value for each cell of a board. Only cells on the board may be asked for.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(BoardSize size) : mSize(size), mValues(size.CellCount()) {}

    BoardSize Cells() const { return mSize; }
    void Fill(const T& value) { std::ranges::fill(mValues, value); }

    T& operator[](Cell cell) { return mValues[Index(cell)]; }
    const T& operator[](Cell cell) const { return mValues[Index(cell)]; }

private:
    std::size_t Index(Cell cell) const {
        const int index = cell.column * mSize.rows + cell.row;
        return static_cast<std::size_t>(index);
    }

    BoardSize mSize;
    std::vector<T> mValues;
};
