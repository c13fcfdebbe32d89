// TESSARINE_MONKEY_SEED and TESSARINE_MONKEY_FRAMES make another run, or a longer one, out of the short one.

#include "Tests/Game/Robustness/Monkey.h"

#include "Core/Base/Math/Random.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Platform/Win32/Random.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using test::Screen;

// The length of a run unless TESSARINE_MONKEY_FRAMES says otherwise. It is a lower bound, since
// screens not yet seen prolong the run.
constexpr long kShortRunFrames = 10'000;
// Past this many frames a missing screen no longer prolongs the run, and the test fails and names
// it.
constexpr long kFramesToGetEverywhere = 300'000;

// Text that does not start with a number counts as 0, not as the fallback, because strtol reports
// it that way.
long Setting(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

// An empty result means that each screen has been seen. Screen::Between is left out, since its
// value is kScreenCount itself.
std::string UnseenScreens(const std::set<Screen>& seen) {
    std::string names;
    for (std::size_t index = 0; index < test::kScreenCount; ++index) {
        if (const auto screen = static_cast<Screen>(index); !seen.contains(screen)) {
            names += std::string(NameOf(screen)) + "; ";
        }
    }
    return names;
}

/// Plays on one per-user folder, and proves after each stretch that the main menu can be reached and takes a click.
void RunSession(unsigned seed, long frames, test::Monkey::Tally& total) {
    SCOPED_TRACE("TESSARINE_MONKEY_SEED=" + std::to_string(seed));
    constexpr platform::win32::Size kMonitors[] = {{1920, 1080}, {1366, 768}, {1280, 1024}, {3440, 1440}, {1024, 768}};
    test::GameDriver game({.monitor = kMonitors[seed % std::size(kMonitors)]});
    game.GetContent().ShrinkPictures();
    // The game draws from these two generators, so both must start from the seed, or the same seed
    // would not repeat a session.
    math::RandomCounter() = seed << 16U;
    platform::win32::RandState() = seed;
    // Seeds divisible by three start without a stored player. Seed 5 gets 700 crystals and 160
    // levels with two stars each, seed 4 no crystals and 19 levels.
    if (seed % 3 != 0) {
        game.SetPlayer(static_cast<int>(seed % 4) * 700, std::vector<int>(seed % 3 == 1 ? 19 : 160, 2));
    }
    test::Monkey monkey(game, seed);
    const test::Monkey::Tally& tally = monkey.GetTally();
    while (tally.frames < frames && !testing::Test::HasFailure()) {
        monkey.RunStretch();
        // Noted before the way back is tried, because that changes the screen on top.
        const Screen leftIn = test::TopScreen();
        ASSERT_TRUE(ReturnToMainMenu(game))
            << "From " << NameOf(leftIn) << " the way ends at " << NameOf(test::TopScreen()) << "\n"
            << game.GetLog();
        // Opening the exit question proves that the menu takes a click. It is then left again, so
        // the next stretch starts from the main menu.
        game.ClickLayer(u"main_menu", u"buttons/exit/in");
        game.WaitFor<CommonDialog>();
        ASSERT_TRUE(ReturnToMainMenu(game));
        // A switch of the screen mode alone may fail, while the device is lost.
        EXPECT_THAT(game.GetLog(), testing::Not(testing::ContainsRegex("Cannot [^s]|Cannot s[^w]|cannot")));
    }
    // A failed ASSERT returns before this point, so the totals hold completed sessions only.
    total.frames += tally.frames;
    total.moves += tally.moves;
    total.starts += tally.starts;
    total.screens.insert(tally.screens.begin(), tally.screens.end());
    total.levelStates.insert(tally.levelStates.begin(), tally.levelStates.end());
}

TEST(Monkey, GetsEverywhereAndNeverLosesTheWayToTheMainMenu) {
    constexpr long kSessionFrames = 5000;
    auto seed = static_cast<unsigned>(Setting("TESSARINE_MONKEY_SEED", 0));
    const long frames = Setting("TESSARINE_MONKEY_FRAMES", kShortRunFrames);
    test::Monkey::Tally total;
    const auto isOwing = [&] { return total.frames < kFramesToGetEverywhere && !UnseenScreens(total.screens).empty(); };
    // An ASSERT in RunSession leaves only that function, so the loop has to look for failures
    // itself.
    while ((total.frames < frames || isOwing()) && !HasFailure()) {
        std::printf("Seed %u after %ld frames\n", seed, total.frames); // A sanitizer's report does not name it.
        std::fflush(stdout);
        // Each session takes the next seed, so a failing one can be repeated alone by its printed
        // number.
        RunSession(seed++, kSessionFrames, total);
    }
    std::printf("%ld frames, %d moves, %d starts, %zu states of a level\n", total.frames, total.moves, total.starts,
                total.levelStates.size());
    EXPECT_EQ(UnseenScreens(total.screens), "");
    // For 10,000 frames this asks for at least 11 moves, so a monkey that only wanders through
    // menus does not pass.
    EXPECT_GT(total.moves, total.frames / 1000);
}

} // namespace
