/*
 * Works out which cells a bonus blasts and which it pushes. Prepare must come first: it stores the
 * board, the powers and the test for free cells, and sorts all offsets on the board into rings by
 * distance. Compute then picks the powers and the shape for the kind, and Chain makes one area per
 * count, the first at the given cell and later ones at random free cells. Bombs fill the rings
 * outward, lightnings lengthen four arms; both draw at random only for a last round that cannot be
 * filled.
 */
#include "Game/Level/Rules/BonusTargets.h"

#include "Core/Base/Math/Scalar.h"
#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>
#include <map>

namespace {

/// How far a bomb's outline reaches, as a multiple of its blast.
constexpr float kOutlineReach = 1.5f;

/// Takes one of the items at random; the last one fills its place.
template <class T>
T TakeRandom(std::vector<T>& items) {
    // The list must not be empty. The item is copied before the last one overwrites its place, and
    // the order of the rest is not kept.
    T& place = items[RandomIndex(items.size())];
    const T taken = place;
    place = items.back();
    items.pop_back();
    return taken;
}

void OutlineLightning(Cell cell, BonusArea& area) {
    for (const Cell corner : {Cell{1, 1}, Cell{1, -1}, Cell{-1, 1}, Cell{-1, -1}}) {
        area.outline.push_back(cell + corner);
    }
    // An arm of 3 gets an outline cell at distance 4, beyond its end, and one on either side at
    // distances 2 and 3. The sides at distance 1 are the corners added above.
    for (std::size_t arm = 0; arm < kLightningArms.size(); ++arm) {
        const Cell along = kLightningArms[arm];
        const Cell across = {along.row, along.column};
        area.outline.push_back(cell + along * (area.arms[arm] + 1));
        for (int distance = 2; distance <= area.arms[arm]; ++distance) {
            area.outline.push_back(cell + along * distance + across);
            area.outline.push_back(cell + along * distance - across);
        }
    }
}

} // namespace

void BonusTargets::Prepare(BoardSize size, BonusPowers powers, FreeCellTest isFree) {
    mSize = size;
    mPowers = std::move(powers);
    mIsFree = std::move(isFree);

    std::map<int, std::vector<Cell>> bySquaredDistance;
    // These are all the differences between two cells of the board: 3 columns give -2 to 2. So the
    // rings reach every cell from any centre.
    for (int dx = 1 - size.columns; dx < size.columns; ++dx) {
        for (int dy = 1 - size.rows; dy < size.rows; ++dy) {
            // The squared distance is a whole number and thus an exact key: offsets 3,4 and 5,0
            // both fall under 25. The map keeps its keys ascending, which puts the rings in order
            // from the centre, at 0, outward.
            bySquaredDistance[dx * dx + dy * dy].push_back({dx, dy});
        }
    }
    mRings.clear();
    for (auto& [squared, offsets] : bySquaredDistance) {
        mRings.push_back({std::move(offsets), math::Sqrt(static_cast<float>(squared))});
    }
}

void BonusTargets::Compute(BonusKind kind, Cell cell, BonusTargetList& targets) const {
    targets.kind = kind;
    switch (kind) {
    case BonusKind::Bomb:
        targets.areas = Bomb(cell);
        break;
    case BonusKind::Lightning:
        targets.areas = Lightning(cell);
        break;
    case BonusKind::ChainedBomb:
        targets.areas = ChainedBomb(cell);
        break;
    case BonusKind::ChainedLightning:
        targets.areas = ChainedLightning(cell);
        break;
    case BonusKind::None:
        break;
    }
}

std::vector<BonusArea> BonusTargets::Bomb(Cell cell) const {
    return Chain(cell, {mPowers.bomb}, &BonusTargets::BombArea);
}

std::vector<BonusArea> BonusTargets::Lightning(Cell cell) const {
    return Chain(cell, {mPowers.lightning}, &BonusTargets::LightningArea);
}

std::vector<BonusArea> BonusTargets::ChainedBomb(Cell cell) const {
    return Chain(cell, mPowers.chainedBomb, &BonusTargets::BombArea);
}

std::vector<BonusArea> BonusTargets::ChainedLightning(Cell cell) const {
    return Chain(cell, mPowers.chainedLightning, &BonusTargets::LightningArea);
}

// The first count leaves out the bonus's own cell, so 1 is added for it; later counts include
// their centre. On a board of 8 by 8 the limit is 256, more than the 15 * 15 = 225 offsets in the
// rings.
std::vector<BonusArea> BonusTargets::Chain(Cell cell, const std::vector<int>& counts, AreaMaker makeArea) const {
    // The counts come from a table; this many cover the board from any cell, whatever the shape.
    const int mostCells = 4 * mSize.columns * mSize.rows;
    std::vector<BonusArea> areas;
    for (const int count : counts) {
        const bool isFirst = areas.empty();
        const Cell centre = isFirst ? cell : RandomFreeCell();
        areas.push_back((this->*makeArea)(centre, std::min(count, mostCells) + (isFirst ? 1 : 0)));
    }
    return areas;
}

Cell BonusTargets::RandomFreeCell() const {
    std::vector<Cell> free;
    for (const Cell cell : mSize) {
        if (mIsFree(cell)) {
            free.push_back(cell);
        }
    }
    return free.empty() ? RandomCell(mSize) : free[RandomIndex(free.size())];
}

bool BonusTargets::AddToBlast(Cell cell, BonusArea& area) const {
    if (!mSize.Contains(cell)) {
        return false;
    }
    area.blast.push_back(cell);
    return true;
}

// A count of 4 takes the centre, then three of the four cells at distance 1, drawn at random. The
// fourth goes to the outline, and the radius is 1.
BonusArea BonusTargets::BombArea(Cell cell, int count) const {
    BonusArea area;
    auto left = static_cast<std::size_t>(std::max(count, 1));
    for (std::size_t ring = 0; ring < mRings.size(); ++ring) {
        // A copy, because TakeRandom removes what it draws and the rings serve later bombs too.
        std::vector<Cell> offsets = mRings[ring].offsets;
        if (offsets.size() <= left) {
            for (const Cell offset : offsets) {
                AddToBlast(cell + offset, area);
            }
            left -= offsets.size();
        } else {
            for (; left > 0; --left) {
                AddToBlast(cell + TakeRandom(offsets), area);
            }
            for (const Cell offset : offsets) {
                area.outline.push_back(cell + offset);
            }
        }
        if (left == 0) {
            area.radius = static_cast<int>(ring);
            OutlineBomb(cell, area);
            break;
        }
    }
    return area;
}

void BonusTargets::OutlineBomb(Cell cell, BonusArea& area) const {
    const auto edge = mRings.begin() + area.radius;
    // For an edge at distance 2 the limit is 3, so the ring at 3 still belongs to the outline and
    // the next one does not.
    for (auto ring = edge; ring != mRings.end() && ring->distance <= kOutlineReach * edge->distance; ++ring) {
        for (const Cell offset : ring->offsets) {
            area.outline.push_back(cell + offset);
        }
    }
}

BonusArea BonusTargets::LightningArea(Cell cell, int count) const {
    constexpr int kArmCount = kLightningArms.size();
    BonusArea area;
    area.radius = 1;
    AddToBlast(cell, area);
    // A count of 7 leaves 6 after the centre: all four arms grow at distance 1, then two of them
    // at distance 2.
    for (int left = count - 1, distance = 1; left > 0; left -= kArmCount, ++distance) {
        area.radius = distance;
        std::vector<std::size_t> arms = {0, 1, 2, 3};
        for (int grown = 0; grown < std::min(left, kArmCount); ++grown) {
            // A full round needs no draw. In a partial one TakeRandom removes each arm drawn, so
            // none grows twice at one distance.
            const std::size_t arm = left >= kArmCount ? static_cast<std::size_t>(grown) : TakeRandom(arms);
            // A cell off the board uses up its part of the count but does not lengthen the arm.
            if (AddToBlast(cell + kLightningArms[arm] * distance, area)) {
                ++area.arms[arm];
            }
        }
    }
    OutlineLightning(cell, area);
    return area;
}
