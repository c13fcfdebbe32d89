/*
 * Names the figure that four successive cells trace from the three steps between them, and finds
 * such figures along a whole path. Detect slides a window of four cells over the path and asks
 * Find about each one; a path shorter than four yields nothing.
 */
#include "Game/Level/Rules/FigureTable.h"

#include "Game/Level/Rules/Grid.h"

#include <algorithm>

std::optional<FigureKind> FigureTable::Find(Cell first, Cell second, Cell third) {
    if (first + second == Cell{} || second + third == Cell{}) {
        return std::nullopt;
    }
    // Right, right, right is Straight; right, down, right is Zigzag.
    if (first == third) {
        return first == second ? FigureKind::Straight : FigureKind::Zigzag;
    }
    // Right, down, left gives Square, as the outer steps cancel out; right, right, down gives
    // Bent.
    return first + third == Cell{} ? FigureKind::Square : FigureKind::Bent;
}

std::vector<PathFigure> FigureTable::Detect(std::span<const Cell> path, std::span<const FigureKind> enabledKinds) {
    std::vector<PathFigure> figures;
    for (std::size_t start = 0; start + kFigureLength <= path.size();) {
        const std::span<const Cell> cells = path.subspan(start, kFigureLength);
        const std::optional<FigureKind> kind = Find(cells[1] - cells[0], cells[2] - cells[1], cells[3] - cells[2]);
        if (kind && std::ranges::count(enabledKinds, *kind) != 0) {
            figures.push_back({*kind, start});
            // The next window starts after the figure, so eight cells in a straight line give
            // figures at 0 and 4.
            start += kFigureLength;
        } else {
            ++start;
        }
    }
    return figures;
}

BonusKind FigureTable::BonusOf(FigureKind kind) {
    constexpr std::array<BonusKind, kFigureKindCount> kBonuses = {BonusKind::ChainedLightning, BonusKind::Lightning,
                                                                  BonusKind::ChainedBomb, BonusKind::Bomb};
    return kBonuses[KindIndex(kind)];
}
