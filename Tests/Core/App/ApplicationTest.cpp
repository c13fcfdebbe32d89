/*
 * Runs applications through WinMain, and one by hand, on a clock that the tests move themselves.
 * Main stores a start-up script in ScriptedApplication, WinMain creates that application, and Init
 * runs the script, which adds a StallingTask. The loop then updates the task, whose advances of
 * the clock become the next frame times, until the task finishes.
 */
#include "Core/App/WinMain.h"

#include "Tests/Support/ManualClock.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace app {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// Takes the given time over each update, always fails, and finishes when the times are used up.
class StallingTask final : public base::Task {
public:
    StallingTask(test::ManualClock& clock, std::vector<double> stalls) : mClock(clock), mStalls(std::move(stalls)) {}

    std::vector<float> frameTimes;

private:
    LFResultEnum OnUpdate(float seconds) override {
        frameTimes.push_back(seconds);
        // One extra update ends the task: with two stalls the third call finds 3 > 2 and finishes,
        // so three frame times are recorded.
        if (frameTimes.size() > mStalls.size()) {
            Finish();
        } else {
            mClock.Advance(mStalls[frameTimes.size() - 1]);
        }
        return LFResultEnum::Failure;
    }

    test::ManualClock& mClock;
    std::vector<double> mStalls;
};

class ScriptedApplication final : public Application {
public:
    // Static because Create takes no arguments and so cannot be handed a script; it has to be set
    // before WinMain runs.
    static inline std::function<LFResultEnum(Application&)> script;
    static std::unique_ptr<Application> Create() { return std::make_unique<ScriptedApplication>(); }

    LFResultEnum Init() override { return script(*this); }
};

class ApplicationTest : public testing::Test {
protected:
    // The members are built before this body runs, so the folder's path is known; the 1 replaces a
    // value already set.
    ApplicationTest() { setenv("XDG_DATA_HOME", mAppData.Path().c_str(), 1); }

    static int Main(std::vector<const char*> argv, std::function<LFResultEnum(Application&)> init) {
        ScriptedApplication::script = std::move(init);
        return WinMain(static_cast<int>(argv.size()), argv.data(), &ScriptedApplication::Create);
    }

    test::TempFolder mAppData;
    test::ManualClock mClock;
};

TEST_F(ApplicationTest, TheLoopOutlivesFailingPassesAndReportsStallsUnclampedUntilItsChildIsOver) {
    StallingTask task(mClock, {0.016, 7.0});
    const int exitCode = Main({"program", "--data_path", "dätä"}, [&](Application& application) {
        EXPECT_THAT(application.GetArguments(), ElementsAre(u"--data_path", u"dätä"));
        return ResultOf(application.AddChild(&task));
    });
    EXPECT_EQ(exitCode, 0);
    // The first frame takes no time, and each stall then shows up whole in the next frame, even 7
    // seconds.
    EXPECT_THAT(task.frameTimes, ElementsAre(FloatEq(0.0f), FloatEq(0.016f), FloatEq(7.0f)));
    EXPECT_EQ(Application::Find(), nullptr);
}

TEST_F(ApplicationTest, AFailedStartUpRunsNoLoopAndExitsWithOne) {
    StallingTask task(mClock, {});
    const int exitCode = Main({"program"}, [&](Application& application) {
        application.AddChild(&task);
        return LFResultEnum::Failure;
    });
    EXPECT_EQ(exitCode, 1);
    // With no stalls a single update would already record a frame time, so an empty list proves
    // that the loop never ran.
    EXPECT_THAT(task.frameTimes, ElementsAre());
}

TEST_F(ApplicationTest, AStartedThreadKeepsTheApplicationGoingUntilItIsFinished) {
    // Without autoFinish the end is left to the explicit Finish below.
    Application application({.autoFinish = false});
    Thread thread;
    ASSERT_TRUE(thread.Start(ThreadPriority::Idle));
    IgnoreResult(application.Update(0.0f));
    EXPECT_FALSE(application.IsFinished());

    application.Finish();
    IgnoreResult(application.Update(0.0f));
    EXPECT_TRUE(thread.IsFinished());
    EXPECT_TRUE(application.IsFinished());
}

} // namespace
} // namespace app
