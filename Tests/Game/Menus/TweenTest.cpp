/*
 * Steps tweens by fixed times and compares the value and the finished flag after each step with a
 * table of cases.
 */
#include "Game/Shell/Tweens/Animation.h"
#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

namespace {

TEST(Tween, WaitsOutItsDelayFollowsItsCurveAndRestsAtItsEnd) {
    test::GameDriver game;
    ASSERT_NE(game.Start<Game>(), nullptr);
    struct {
        const char* what;
        Animation tween;
        float stepSeconds;
        std::vector<float> values;
        std::size_t stepsToFinish;
    } cases[] = {
        {"delayed", {0.0f, 10.0f, 1.0f, 0.5f}, 0.25f, {0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 10.0f}, 5},
        {"one long step", {4.0f, -6.0f, 1.0f}, 3.0f, {-6.0f}, 1},
        {"no duration", {1.0f, 9.0f, 0.0f}, 0.0f, {9.0f, 9.0f}, 1},
        {"no duration, curved and delayed", {"phase_1", 1.0f, 9.0f, 0.0f, 0.5f}, 0.25f, {1.0f, 9.0f}, 2},
        {"eased", {"phase_2", 100.0f, 200.0f, 2.0f}, 0.5f, {115.6f, 150.0f, 184.4f, 200.0f}, 4},
        {"overshooting", {"phase_1", 0.0f, 100.0f, 1.0f}, 0.7f, {104.0f, 100.0f}, 2},
        {"unknown curve", {"absent", 100.0f, 200.0f, 2.0f}, 0.5f, {125.0f, 150.0f, 175.0f, 200.0f}, 4},
    };
    for (auto& [what, tween, stepSeconds, values, stepsToFinish] : cases) {
        for (std::size_t step = 0; step < values.size(); ++step) {
            EXPECT_NEAR(tween.Step(stepSeconds), values[step], 0.1f) << what << ", step " << step;
            // Must turn true exactly at the given step and stay so.
            EXPECT_EQ(tween.IsFinished(), step + 1 >= stepsToFinish) << what << ", step " << step;
        }
    }
}

} // namespace
