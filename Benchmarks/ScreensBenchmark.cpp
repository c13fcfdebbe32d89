// Opening each screen and dialog, up to the pixels of its first frame, against a level frame during a chain of bonuses.
// Before that, the most memory that one game holds while it opens them all, above that of the bare window.

#include "Benchmarks/Measuring.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/FullLevel.h"

#include <benchmark/benchmark.h>

namespace {

// Each round reloads the level and plays a whole chain, so a few rounds already take long.
constexpr int kRounds = 5;
// Ten such frames make a second of game time.
constexpr float kLongFrameSeconds = 0.1f;
constexpr double kBytesPerMegabyte = 1e6;

// One row of the table below: a name for the report, and the function that opens the screen from
// the state that opensFromLevel asks for.
struct Screen {
    const char* name;
    LFResultEnum (*open)();
    /// The others open over the main menu.
    bool opensFromLevel = false;
};

LFResultEnum OpenLevel() {
    return Services().game->StartLevel(test::kFullLevelIndex);
}

LFResultEnum OpenMainMenu() {
    return Services().game->ShowMainMenu(Game::AutoPlay::No);
}

// The summary needs a finished result, so one is made up here: its quest is added first, and then
// the stars are computed.
LFResultEnum OpenSummary() {
    LevelResult result;
    result.AddQuest(QuestKind::AnyChips, 1, 1);
    result.ComputeStars();
    return Services().navigator->OpenLevelSummary(test::kFullLevelIndex, result, nullptr);
}

// The dialog is built before it is handed over, so a failed build reaches the caller and nothing
// is shown. It is shown deferred, which is one reason why Open takes a step after the call.
LFResultEnum OpenTutorial() {
    auto dialog = std::make_unique<TutorialDialog>();
    LF_TRY(dialog->Build());
    return Services().frames->ShowDialog(std::move(dialog), widget::When::Deferred);
}

// Rows marked true start from a running level, the main menu among them, as it would otherwise be
// opened over itself. A new row is picked up by both PeakMemory and main.
constexpr Screen kScreens[] = {
    {"MainMenu", OpenMainMenu, true},
    {"Level", OpenLevel},
    {"Options", [] { return Services().navigator->OpenOptions(); }},
    {"Profiles", [] { return Services().navigator->OpenProfiles(); }},
    {"LevelSelect", [] { return Services().navigator->OpenLevelSelect(); }},
    {"Upgrades", [] { return Services().navigator->OpenUpgrades(); }},
    {"LevelStart", [] { return Services().navigator->OpenLevelStart(test::kFullLevelIndex); }},
    {"Exit", [] { return Services().navigator->OpenExitConfirm(); }},
    {"IngameMenu", [] { return Services().navigator->OpenIngameMenu(nullptr); }, true},
    {"Summary", OpenSummary, true},
    {"Tutorial", OpenTutorial, true},
};

/// Skips through what is not measured in long frames.
template <typename Waiting>
void Hurry(test::GameDriver& game, Waiting wait) {
    game.SetFrameSeconds(kLongFrameSeconds);
    wait();
    // Goes back to the driver's default, not to the length before the call, so a game that was
    // made with another frameSeconds would lose it.
    game.SetFrameSeconds(test::DriverOptions().frameSeconds);
}

/// Starts the game afresh, so that nothing is loaded which an earlier opening has left.
void MeasureBonusChain(test::GameDriver& game, bench::Timings& frames) {
    Hurry(game, [&] { game.StartInLevel(test::kFullLevelIndex); });
    TavrinBoard& board = game.GetField().GetBoard();
    test::FireBonusChain(board);
    // Only frames in which the board still executes the chain are timed. They are added to those
    // of earlier rounds, so the median in Open is taken over all rounds.
    while (board.IsExecuting()) {
        frames.Measure([&] { game.Step(); });
    }
}

// Each round restarts the level, times the frames of a chain, goes to the main menu if the screen
// needs it, and then times the opening. Only the opening counts as the iteration's time.
void Open(benchmark::State& state, const Screen& screen) {
    test::GameDriver game({.device = test::DeviceKind::OpenGL});
    test::InstallFullLevel(game);
    bench::Timings frames;
    bench::Timings openings;
    for ([[maybe_unused]] auto iteration : state) {
        MeasureBonusChain(game, frames);
        if (!screen.opensFromLevel) {
            IgnoreResult(OpenMainMenu());
            Hurry(game, [&] { game.WaitFor<MainMenu>(); });
        }
        // Set inside the measured lambda and examined after it, so that the handling of errors is
        // not timed.
        LFResultEnum result = LFResultEnum::Failure;
        // One step follows the call so that the first frame is drawn, and Measure then waits for
        // its pixels.
        openings.Measure([&] {
            result = screen.open();
            game.Step();
        });
        if (Failed(result)) {
            state.SkipWithError(game.GetLog().c_str());
            return;
        }
        state.SetIterationTime(openings.elapsed.back() / 1000.0);
    }
    state.counters["open_ms"] = bench::Median(openings.elapsed);
    // A median opening of 48 ms against a median chain frame of 16 ms gives 3.
    state.counters["ratio_to_frame"] = bench::Median(openings.elapsed) / bench::Median(frames.elapsed);
}

// Opens all screens in a single game, so that whatever earlier screens leave loaded adds to the
// peak, and then subtracts the resident memory of a bare window.
void PeakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        test::GameDriver game({.device = test::DeviceKind::OpenGL, .frameSeconds = kLongFrameSeconds});
        test::InstallFullLevel(game);
        game.LaunchLevel(test::kFullLevelIndex);
        // Off screen nothing but measuring waits for a frame, and waiting frames would hold on to their textures.
        const auto runASecond = [&game] {
            // The list of timings serves only as a counter: at 0.1 seconds a frame the loop ends
            // after ten, and the figures are dropped.
            for (bench::Timings frames; static_cast<float>(frames.elapsed.size()) * kLongFrameSeconds < 1.0f;) {
                frames.Measure([&game] { game.Step(); });
            }
        };
        for (const Screen& screen : kScreens) {
            // Deletes the frames of the previous screen, so that screens do not pile up and
            // inflate the peak.
            IgnoreResult(Services().frames->RemoveAllFrames(widget::Disposal::Delete));
            IgnoreResult(screen.opensFromLevel ? OpenLevel() : OpenMainMenu());
            runASecond();
            IgnoreResult(screen.open());
            runASecond();
        }
        // The bare window prints after its first swap, so any output means that it has drawn. It
        // then waits for events, and is therefore still running when its memory is read below.
        const test::ChildProcess bare({BARE_WINDOW_PATH}, {{"SDL_VIDEODRIVER", "offscreen"}});
        if (!test::Eventually([&] { return !bare.GetOutput().empty(); })) {
            state.SkipWithError(bare.GetErrors().c_str());
            return;
        }
        const double bareBytes = bench::ProcessBytes("VmRSS:", std::to_string(bare.GetId()));
        state.counters["bare_mb"] = bareBytes / kBytesPerMegabyte;
        // The last figure is what is resident now, after all screens; the peak is the high-water
        // mark of the whole process. With 100 MB for the bare window, a mark of 300 MB is reported
        // as 200.
        state.counters["last_above_bare_mb"] = (bench::ProcessBytes("VmRSS:") - bareBytes) / kBytesPerMegabyte;
        state.counters["peak_above_bare_mb"] = (bench::ProcessBytes("VmHWM:") - bareBytes) / kBytesPerMegabyte;
    }
}

} // namespace

// The benchmarks are registered by hand because their names come from the table. PeakMemory goes
// first: VmHWM covers the life of the process, and the games of the other benchmarks would raise
// it.
int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("PeakMemory", PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark((std::string("Open/") + screen.name).c_str(), Open, screen)
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
