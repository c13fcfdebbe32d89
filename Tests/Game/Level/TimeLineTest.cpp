/*
 * Checks the tint of the number on the time bar, which pulses as a warning from ten seconds on and
 * must vanish when a prize adds time. The test lets the warning start, ends it with a spin, and
 * waits for it a second time to see that nothing of the first pulse remains.
 */
#include "Tests/Game/Level/LevelTest.h"

#include <cmath>

namespace {

using enum SlotSymbol;

using TimeBar = test::LevelTest;

TEST_F(TimeBar, TheWarningPulsesUpFromNoTintAndATimePrizeEndsItWithoutATrace) {
    BeginPlay("moves='0' time='20' chips='4' A1='100'");
    const layer::TextLayer& number = GetField().GetTimeLine().GetNumber();
    const auto expectCalm = [&](std::string_view when) {
        EXPECT_GT(GetTimeLeft(), 10.0f) << when;
        EXPECT_FALSE(number.IsTinted()) << when;
        EXPECT_EQ(number.GetTintAmount(), 0.0f) << when;
    };
    const auto expectPulseFromNoTint = [&](std::string_view when) {
        ASSERT_TRUE(RunUntil([&] { return number.IsTinted(); }, 30.0f)) << when;
        EXPECT_LE(GetTimeLeft(), 10.0f) << when;
        EXPECT_EQ(number.GetTintAmount(), 0.0f) << when;
        // The first tinted frame still shows no tint; the next one follows the sine. A frame of
        // 0.02 s would give 0.5 + 0.5 * sin(0.2), about 0.6.
        Step();
        const float radiansPerFrame = 10.0f * test::DriverOptions().frameSeconds;
        EXPECT_NEAR(number.GetTintAmount(), 0.5f + 0.5f * std::sin(radiansPerFrame), 1e-4f) << when;
    };

    // Three slots are filled early, so that the fourth spins the reels while the number pulses.
    Move('g', 3);
    Move('y', 3);
    Move('b', 3);
    expectCalm("before ten seconds are left");
    expectPulseFromNoTint("at first");
    // Four Time symbols add 4 * 5 s, which lifts the time above ten seconds again.
    RigReels({Time, Time, Time, Time});
    Move('r', 3);
    FinishSpin();
    ASSERT_TRUE(RunUntil([this] { return GetTimeLeft() > 10.0f; }, 1.0f));
    expectCalm("after twenty seconds more");
    expectPulseFromNoTint("again");
}

} // namespace
