/*
 * Plays every planned level with every planned bot, in as many processes as the machine has
 * hardware threads. PlayAll lists the plays, copies the list to shared memory and forks; each
 * worker fills in the records of its own batches, and the parent waits for all of them before it
 * copies the results back. The random generators are seeded anew before each play, so that its
 * draws do not depend on the plays before it.
 */
#include "Tests/Survey/Survey.h"

#include "Core/Base/Math/Random.h"
#include "Platform/Win32/Random.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace survey {
namespace {

/// What a player who never replays a level earns on average, from stars and the slot machine.
constexpr int kCrystalsPerLevel = 24;

/// Buys what the crystals of the earlier levels pay for.
void EquipFor(int levelIndex) {
    PlayerProgress& progress = *Services().progress;
    // The worker's previous batch may have bought upgrades, so each batch starts from none.
    for (int kind = 0; kind < kUpgradeKindCount; ++kind) {
        progress.SetUpgradeLevel(static_cast<UpgradeKind>(kind), 0);
    }
    int crystals = levelIndex * kCrystalsPerLevel;
    // Level index 10 has 10 * 24 = 240 crystals to spend. Buying ends at the first offer that
    // costs more than what is left, or when there is none.
    for (auto offer = test::FindNextUpgrade(); offer && offer->price <= crystals; offer = test::FindNextUpgrade()) {
        crystals -= offer->price;
        progress.SetUpgradeLevel(offer->kind, progress.GetUpgradeLevel(offer->kind) + 1);
    }
}

void Seed(const Play& play) {
    // Mixing in the level gives different levels different draws for the same seed.
    std::seed_seq source = {play.seed, static_cast<unsigned>(play.levelIndex)};
    std::array<std::uint32_t, 2> seeds = {};
    source.generate(seeds.begin(), seeds.end());
    math::RandomCounter() = seeds[0];
    platform::win32::RandState() = seeds[1];
}

void PlayShare(const Plan& plan, std::span<Play> plays, std::size_t worker, std::size_t workers) {
    test::GameDriver game;
    game.SetPlayer();
    if (!plan.levels.empty()) {
        std::ostringstream table;
        table << std::ifstream(plan.levels).rdbuf();
        game.GetContent().Replace("data/levels.xml", table.str());
    }
    // Nobody watches, so to save time an empty scene stands in for the landscape.
    game.GetContent().Replace("data/scene/1_bg.scn", game.GetContent().Read("data/scene/pop_show.scn"));
    game.LaunchLevel(0);

    const auto batch = static_cast<std::size_t>(plan.playsPerLevel);
    // A batch is all plays of one level by one bot, so equipping once is enough. With 20 plays a
    // level and 4 workers, worker 1 starts at play 20 and goes on at 100, 180 and so on.
    for (std::size_t first = worker * batch; first < plays.size(); first += workers * batch) {
        EquipFor(plays[first].levelIndex);
        for (Play& play : plays.subspan(first, batch)) {
            // Comes before StartLevel so that random draws made while the level starts can be
            // repeated too.
            Seed(play);
            if (Failed(game.GetField().StartLevel(play.levelIndex))) {
                throw std::runtime_error("A level does not start:\n" + game.GetLog());
            }
            play.record = test::Bot(game, play.skill, play.seed).PlayLevel(test::Bot::Drawing::OnlyMoves);
        }
    }
}

int RunWorker(const Plan& plan, std::span<Play> plays, std::size_t worker, std::size_t workers) {
    // An exception must not leave the forked process by way of the parent's code, so it becomes an
    // exit status.
    try {
        PlayShare(plan, plays, worker, workers);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

std::vector<Play> ListPlays(const Plan& plan) {
    std::vector<Play> plays;
    // PlayShare relies on this nesting: the plays of one level and bot lie side by side, exactly
    // playsPerLevel of them.
    for (const test::Bot::Skill skill : plan.skills) {
        for (const int levelIndex : plan.levelIndices) {
            for (int number = 0; number < plan.playsPerLevel; ++number) {
                plays.push_back({levelIndex, skill, plan.firstSeed + static_cast<unsigned>(number), {}});
            }
        }
    }
    return plays;
}

} // namespace

std::vector<Play> PlayAll(const Plan& plan) {
    // The engine has one application per process, so the workers are processes, which write to shared memory.
    std::vector<Play> plays = ListPlays(plan);
    const std::size_t bytes = std::span(plays).size_bytes();
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("There is no memory for the results");
    }
    const std::span shared(static_cast<Play*>(memory), plays.size());
    // A Play must not own heap memory, since what a worker allocates does not exist in the parent.
    std::uninitialized_copy(plays.begin(), plays.end(), shared.begin());

    // The library may report 0 when it cannot tell the number of threads.
    const std::size_t workers = std::max(1U, std::thread::hardware_concurrency());
    for (std::size_t worker = 0; worker < workers; ++worker) {
        if (fork() == 0) {
            // Ends the child without running the exit handlers and stream flushes that belong to
            // the parent.
            _exit(RunWorker(plan, shared, worker, workers));
        }
    }
    std::size_t finished = 0;
    // Ends when no child is left. A fork that failed adds no success, so the count below falls
    // short and the survey is refused.
    for (int status = 0; wait(&status) > 0;) {
        finished += status == 0 ? 1 : 0;
    }
    std::copy(shared.begin(), shared.end(), plays.begin());
    munmap(memory, bytes);
    if (finished != workers) {
        throw std::runtime_error("Not every level has been played to its end");
    }
    return plays;
}

} // namespace survey
