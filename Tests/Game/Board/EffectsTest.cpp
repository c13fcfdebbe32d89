/*
 * Replaces the game's effects with simple ones of known length and measures how long they stay
 * among the particle layers. An emitter runs for one second and its particles live for one more,
 * so the expected times are sums of these. A stage must exist before UseEffects is called, because
 * the file is loaded with the current render. The tests cover the ways an effect ends, the panel's
 * lights, restarts and the idle shine.
 */
#include "Core/Render/Particles/ParticleSystem.h"
#include "Tests/Game/Board/BoardStage.h"
#include "Tests/Support/ContentFolder.h"

namespace {

using test::BoardStage;

/// Replaces the game's effects by these alone. Each emits for a second, and its particles live as long.
void UseEffects(std::initializer_list<std::string> names) {
    std::string file = R"(<effects><atlas file="none.png" width="8" height="8">
                              <picture name="dot" x="0" y="0" width="8" height="8"/></atlas>)";
    for (const std::string& name : names) {
        file += "<emitter name='" + name + "'><kind picture='dot' rate='30' life='1'/></emitter>";
    }
    const test::ContentFolder folder;
    folder.Write("data/fx/test.ptc", file + "</effects>");
    ASSERT_EQ(render::ParticleSystem::Instance().LoadFile("test.ptc", *render::Render::Current()), LFResultEnum::Ok);
}

std::size_t CountEffects(const BoardStage& stage) {
    return stage.particles.GetChildLayers().size();
}

float RunUntilEffectsEnd(BoardStage& stage) {
    return stage.RunUntil([&] { return CountEffects(stage) == 0; });
}

TEST(Effects, AnEffectStaysUntilItsLastParticleIsGoneHoweverItEnds) {
    BoardStage stage(BoardStage::Options{});
    UseEffects({"puff"});
    // An unknown name gives null here, while the looping call gives a handle that can still be
    // moved.
    EXPECT_EQ(stage.particles.Play("unknown", {}), nullptr);
    stage.particles.PlayLooping("unknown", {}).MoveTo({});

    stage.particles.Play(u"puff", {});
    // One second of emission and one of particle life.
    EXPECT_NEAR(RunUntilEffectsEnd(stage), 2.0f, 0.1f);

    stage.particles.PlayTimed("puff", {}, {.durationSeconds = 0.3f});
    EXPECT_NEAR(RunUntilEffectsEnd(stage), 1.3f, 0.1f);

    LoopingEffect effect = stage.particles.PlayLooping("puff", {});
    stage.Run(5.25f);
    // Stopping lets the current round finish: after 5.25 seconds 0.75 remain, and the last
    // particles add 1.
    effect.StopLooping();
    EXPECT_NEAR(RunUntilEffectsEnd(stage), 1.75f, 0.1f);

    effect = stage.particles.PlayLooping("puff", {});
    stage.Run(5.25f);
    // Dropping the handle ends the emission at once, so only the second of particle life is left.
    effect = {};
    EXPECT_NEAR(RunUntilEffectsEnd(stage), 1.0f, 0.1f);
}

TEST(Effects, TheFourthFigureKeepsItsCellsLitUntilItsEffectEnds) {
    BoardStage stage({.figures = {FigureKind::Square}});
    UseEffects({"sq_01"});
    const auto countShown = [&] {
        return std::ranges::count_if(stage.panel->GetChildLayers(), &layer::Layer::IsVisible);
    };
    const auto dark = countShown();
    for (int lit = 1; lit <= 4; ++lit) {
        stage.panel->Fill(FigureKind::Square);
        // After the fourth fill all four cells must still be lit at 0.45 seconds and dark again at
        // 0.55.
        stage.Run(0.45f);
        EXPECT_EQ(countShown(), dark + lit);
    }
    stage.Run(0.1f);
    EXPECT_EQ(countShown(), dark);
}

TEST(Effects, NoneLoopsOnOrCallsBackAfterARestartAtAnyMomentOfAMove) {
    BoardStage stage({}, {.figures = {FigureKind::Straight}, .powers = {.chainedBomb = {4, 5, 5}}});
    UseEffects({"sq_01", "bonus_sp", "meteor"});
    for (int moment = 0; moment < 12; ++moment) {
        // The moments run from 0.05 to 2.25 seconds after the release, in steps of 0.2.
        const float seconds = 0.05f + 0.2f * static_cast<float>(moment);
        test::Paint(*stage.board, {"rrrCrrrr", "........", ".......L"});
        stage.panel->Fill(FigureKind::Straight);
        stage.Trace({{0, 0}, {7, 0}});
        stage.Release();
        // Holds the button on another cell during the move, so the restart comes with a press
        // pending and the release reaches the new board.
        stage.Press({0, 7});
        stage.Run(seconds);
        ASSERT_GT(CountEffects(stage), 0U);

        stage.Restart();
        stage.Release();
        stage.Draw();
        // Particles already emitted last one second at most. An effect that went on emitting would
        // exceed the limit.
        EXPECT_LT(RunUntilEffectsEnd(stage), 1.1f) << seconds;
    }
}

TEST(Effects, AnIdleBoardShinesInWavesButNotUnderAHeldButtonOrALock) {
    BoardStage stage(test::Rows{});
    UseEffects({"green_t_fast", "yellow_t_fast"});
    const auto mostEffectsInTwelveSeconds = [&] {
        std::size_t most = 0;
        for (int tenth = 0; tenth < 120; ++tenth) {
            stage.Step(0.1f);
            most = std::max(most, CountEffects(stage));
        }
        return most;
    };
    stage.Press({0, 0});
    // Lets the effects that are already running die out, so that they don't count in the next
    // measurement.
    RunUntilEffectsEnd(stage);
    EXPECT_EQ(mostEffectsInTwelveSeconds(), 0U);
    stage.Release();
    ASSERT_EQ(stage.board->SetLocked(true), LFResultEnum::Ok);
    EXPECT_EQ(mostEffectsInTwelveSeconds(), 0U);
    ASSERT_EQ(stage.board->SetLocked(false), LFResultEnum::Ok);
    // At the peak there are as many effects as the board has cells, 8 by 8.
    EXPECT_EQ(mostEffectsInTwelveSeconds(), 64U);
}

} // namespace
