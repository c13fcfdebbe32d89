#pragma once

// A player for the whole game. It sees what a person sees (the chips, the quests, the tubes of the slot machine) and
// acts by mouse messages alone, at a person's pace.

#include "Tests/Support/GameDriver.h"

#include <random>

namespace test {

struct PlayRecord {
    int stars = 0;
    /// From the intro to the outro.
    float seconds = 0.0f;
    /// The moves or seconds that were left when the last quest was done; negative if it never was.
    float limitToSpare = -1.0f;
};

class Bot {
public:
    enum class Skill {
        Aimless,   ///< Draws any three chips.
        Attentive, ///< Glances over the board for the path that helps its quests most.
        Lazy,      ///< Attentive until it has a star, then aimless.
    };

    /// A hidden screen runs twice as fast, but takes no input.
    enum class Drawing { EveryFrame, OnlyMoves };

    static constexpr float kSecondsPerMove = 2.5f;
    /// Coarse enough to be quick, fine enough for the game to keep its timing.
    static constexpr float kFrameSeconds = 0.04f;

    Bot(GameDriver& game, Skill skill, unsigned seed) : mGame(game), mSkill(skill), mRandom(seed) {}

    /// Plays the level on screen until its outro begins. A tutorial must be out of the way.
    PlayRecord PlayLevel(Drawing drawing = Drawing::EveryFrame);

private:
    std::vector<Cell> ChoosePath();
    int CountStars() const;

    GameDriver& mGame;
    Skill mSkill;
    std::minstd_rand mRandom;
};

struct UpgradeOffer {
    UpgradeKind kind;
    int price;
};

/// The upgrade that a thrifty player buys next: the cheapest of those that change play.
std::optional<UpgradeOffer> FindNextUpgrade();

} // namespace test
