#pragma once

// A level with as much on screen as a level can have: four colours and so the slot machine, three quests and the time
// bar. It does not end by itself within an hour.

#include "Tests/Support/GameDriver.h"

namespace test {

inline constexpr int kFullLevelIndex = 0;

/// Before the game starts: makes it the only level, and stores a player.
void InstallFullLevel(const GameDriver& game);

/// On a board at rest: lays out eight bonuses, two of each kind, and fires the one that sets off the others.
void FireBonusChain(TavrinBoard& board);

/// What a frame of a level may allocate for: making a particle emitter, a scene or a sound, or saving the player's
/// progress, which a crystal prize of the slot machine does. A frame that changes none of these allocates nothing.
struct EffectCounts {
    std::size_t emitters = 0;
    std::size_t scenes = 0;
    std::size_t sounds = 0;
    int crystals = 0;

    static EffectCounts Of(const TavrinBoard& board);
    friend bool operator==(const EffectCounts&, const EffectCounts&) = default;
};

} // namespace test
