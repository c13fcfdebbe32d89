#pragma once

#include "Game/Level/Kinds.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

constexpr std::size_t kFigureLength = 4;

struct PathFigure {
    FigureKind kind;
    std::size_t start; ///< The index in the path of its first cell.

    friend bool operator==(const PathFigure&, const PathFigure&) = default;
};

/// The figures that paths trace, and what they earn.
class FigureTable {
public:
    /// The kind that three steps of a path trace; none if one of them goes straight back.
    static std::optional<FigureKind> Find(Cell first, Cell second, Cell third);

    /// The figures of the enabled kinds along a path. They never overlap, and the earliest wins.
    static std::vector<PathFigure> Detect(std::span<const Cell> path, std::span<const FigureKind> enabledKinds);

    /// The bonus chip that every fourth figure of a kind places.
    static BonusKind BonusOf(FigureKind kind);
};
