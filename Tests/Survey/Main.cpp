/*
 * Runs the survey from the command line: bots play levels, and the results are measured against
 * the aims for difficulty. The options become a Plan, PlayAll carries it out, the requested files
 * are written, and the chapter table and the missed aims go to standard output. A missed aim or an
 * exception gives a failing exit code, so a script can act on it.
 */
#include "Tests/Survey/Survey.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using Skill = test::Bot::Skill;

constexpr const char* kUsage = R"(Usage: survey [option value]...
  --plays N       plays of each level by each bot (20)
  --seed N        the seed of each level's first play (1)
  --only 3,17,40  these levels alone
  --bot NAME      "attentive" or "aimless" alone
  --table FILE    a level table to try in place of the game's
  --csv FILE      write every play's result
  --chart FILE    write the curve as SVG
)";

/// Every option with its default, overridden by the command line.
std::map<std::string, std::string> ReadOptions(std::span<char*> arguments) {
    // The defaults double as the list of known names.
    std::map<std::string, std::string> options = {{"--plays", "20"}, {"--seed", "1"}, {"--only", ""}, {"--bot", ""},
                                                  {"--table", ""},   {"--csv", ""},   {"--chart", ""}};
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        // Arguments are taken in pairs, so a name without a value is refused like an unknown one.
        // When an option is repeated, the last value wins.
        if (arguments.size() < 2 || !options.contains(arguments[0])) {
            throw std::runtime_error(kUsage);
        }
        options[arguments[0]] = arguments[1];
    }
    return options;
}

survey::Plan MakePlan(const std::map<std::string, std::string>& options) {
    survey::Plan plan;
    plan.playsPerLevel = std::stoi(options.at("--plays"));
    plan.firstSeed = static_cast<unsigned>(std::stoul(options.at("--seed")));
    plan.levels = options.at("--table");
    std::istringstream only(options.at("--only"));
    for (std::string number; std::getline(only, number, ',');) {
        // Levels count from 1 for the user and from 0 in the code: "3,17" gives 2 and 16.
        plan.levelIndices.push_back(std::stoi(number) - 1);
    }
    for (int index = 0; index < kLevelCount && options.at("--only").empty(); ++index) {
        plan.levelIndices.push_back(index);
    }
    // A name that matches neither bot leaves the skills empty, which is refused below.
    for (const auto& [name, skill] : {std::pair("attentive", Skill::Attentive), {"aimless", Skill::Aimless}}) {
        if (options.at("--bot").empty() || options.at("--bot") == name) {
            plan.skills.push_back(skill);
        }
    }
    if (plan.playsPerLevel < 1 || plan.skills.empty()) {
        throw std::runtime_error(kUsage);
    }
    return plan;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = ReadOptions({argv + 1, argv + argc});
    // Must precede PlayAll, whose worker processes inherit the environment.
    setenv("SDL_AUDIODRIVER", "none", 1); // Mixing sound that nobody hears would take most of the time.
    const std::vector<survey::Play> plays = survey::PlayAll(MakePlan(options));

    for (const auto& [option, write] : {std::pair("--csv", &survey::WritePlays), {"--chart", &survey::WriteChart}}) {
        if (const std::string& path = options.at(option); !path.empty()) {
            std::ofstream file(path);
            write(plays, file);
            // A file that could not be opened fails here too, because the stream keeps its error
            // state.
            if (!file.flush()) {
                throw std::runtime_error("Cannot write " + path);
            }
        }
    }
    survey::WriteChapters(plays, std::cout);
    const std::vector<std::string> missed = survey::FindMissedAims(plays);
    for (const std::string& line : missed) {
        std::cout << line << '\n';
    }
    return missed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
