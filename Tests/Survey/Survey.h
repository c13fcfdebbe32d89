#pragma once

// Measures how hard the campaign is: both bots play every level many times, with the upgrades of a usual player.

#include "Tests/Support/Bot.h"

#include <filesystem>
#include <iosfwd>
#include <span>

namespace survey {

struct Plan {
    int playsPerLevel = 20;
    unsigned firstSeed = 1;
    /// A level table to try in place of the game's.
    std::filesystem::path levels;
    /// Counted from 0.
    std::vector<int> levelIndices;
    std::vector<test::Bot::Skill> skills;
};

struct Play {
    int levelIndex = 0;
    test::Bot::Skill skill = test::Bot::Skill::Attentive;
    unsigned seed = 0;
    test::PlayRecord record;
};

/// Uses every processor. Throws if a play does not reach its end.
std::vector<Play> PlayAll(const Plan& plan);

void WritePlays(std::span<const Play> plays, std::ostream& csv);
void WriteChapters(std::span<const Play> plays, std::ostream& markdown);
void WriteChart(std::span<const Play> plays, std::ostream& svg);
/// A line for each aim of the campaign's design that these plays miss.
std::vector<std::string> FindMissedAims(std::span<const Play> plays);

} // namespace survey
