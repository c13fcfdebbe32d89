/*
 * Loads a small effect file into the shared particle system and checks what its emitters send to
 * the device. The fixture writes the effects and their atlas to disk, loads them before each test
 * and drops the atlases afterwards; tests then create emitters by name, advance them by hand and
 * draw them. The recording backend serves to count particles, the OpenGL one to compare pixels.
 * The particle system is a single instance, so what one load leaves there is seen by whatever asks
 * next.
 */
#include "Core/Render/Particles/ParticleSystem.h"

#include "Core/Base/Math/AABB.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace render {
namespace {

using State = ParticleEmitter::State;
using Backend = test::TestRenderer::Backend;

// The two emitters called "twice" differ in burst, so the count tells which one was found. The
// fixture never writes missing.png, so "lost" is a picture without a texture, and the load must
// succeed all the same.
constexpr std::string_view kEffects = R"(<effects>
  <atlas file="missing.png" width="4" height="4"><picture name="lost" x="0" y="0" width="4" height="4"/></atlas>
  <atlas file="atlas.png" width="16" height="8">
    <picture name="white" x="1" y="1" width="6" height="6"/>
    <picture name="green" x="9" y="1" width="6" height="6"/>
  </atlas>
  <kind name="square" picture="white" size="8" alpha="1"/>
  <emitter name="twice"><kind base="square" burst="1"/></emitter>
  <folder name="outer">
    <folder name="inner"><emitter name="twice"><kind base="square" burst="2"/></emitter></folder>
    <emitter name="fountain"><kind base="square" burst="3" rate="10"/></emitter>
  </folder>
  <emitter name="crowd"><kind base="square" burst="3000" source="area 20 20"/></emitter>
  <emitter name="layers">
    <kind base="square" burst="1" size="24" blend="normal" color="#800"/>
    <kind base="square" burst="1" size="60" picture="lost"/>
    <kind base="square" burst="1" offset="-8 -8" picture="green"/>
    <kind base="square" burst="1" offset="8 8" picture="green" blend="normal"/>
  </emitter>
</effects>)";

template <Backend kBackend>
class ParticleTest : public testing::Test {
protected:
    void SetUp() override {
        mContent.Write("fx/effects.ptc", kEffects);
        ASSERT_TRUE(test::Picture(16, 8, 0xFFFFFFFF).Paste({8, 8, 0xFF00FF00}, 8, 0).SavePng("fx/atlas.png"));
        System().SetFolder("fx/");
        ASSERT_EQ(System().LoadFile("effects", mRenderer.GetRender()), LFResultEnum::Ok);
    }

    // The system outlives the fixture, while mRenderer, through which the atlases were loaded, is
    // destroyed right after this.
    void TearDown() override { System().ReleaseAtlases(); }

    static ParticleSystem& System() { return ParticleSystem::Instance(); }

    // The name must be one that CreateEmitter knows, as its result is dereferenced here. After
    // 0.05 seconds at rate 10 one particle of the stream is out, so "fountain" shows 3 + 1 = 4.
    static ParticleEmitter Play(std::string_view name) {
        ParticleEmitter emitter = *System().CreateEmitter(name);
        emitter.SetState(State::Playing);
        emitter.Update(0.05);
        return emitter;
    }

    /// The number of particles that reach the device.
    std::size_t Drawn(ParticleEmitter& emitter) {
        // A particle is a quad of two triangles.
        return mRenderer.Record([&](Graphics& graphics) { graphics.DrawParticles(emitter); }).PrimitiveCount() / 2;
    }

    test::ContentFolder mContent;
    test::TestRenderer mRenderer{kBackend, {64, 64}};
};

using ParticleSystemTest = ParticleTest<Backend::Recording>;
using ParticlePixelTest = ParticleTest<Backend::OpenGL>;

TEST_F(ParticleSystemTest, FindsEmittersInEveryFolderAndTheLaterOfTwoCounts) {
    for (const auto& [name, count] : {std::pair{"twice", 2U}, {"fountain", 4U}, {"crowd", 3000U}}) {
        ASSERT_NE(System().CreateEmitter(name), nullptr) << name;
        ParticleEmitter emitter = Play(name);
        EXPECT_EQ(Drawn(emitter), count) << name;
    }
    EXPECT_EQ(System().CreateEmitter("outer"), nullptr);
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileIsLoggedAndLeavesNoEmitters) {
    // The first line is well formed, yet its emitter must not remain after the second fails: a
    // file is taken whole or not at all.
    mContent.Write("fx/broken.ptc", "<effects><emitter name='twice'/>\n<emitter/></effects>");
    // Created before the failing load with 2 particles, so the zero below shows that emitters
    // already handed out lose theirs as well.
    ParticleEmitter survivor = Play("twice");
    for (const auto& [name, complaint] : {std::pair{"broken.ptc", "fx/broken.ptc:2"}, {"absent", "fx/absent"}}) {
        const test::LogCapture log;
        EXPECT_EQ(System().LoadFile(name, mRenderer.GetRender()), LFResultEnum::Failure);
        EXPECT_THAT(log.Text(), testing::HasSubstr(complaint));
        EXPECT_EQ(System().CreateEmitter("twice"), nullptr);
        EXPECT_EQ(Drawn(survivor), 0U);
    }
}

TEST_F(ParticleSystemTest, AnEmitterGoesThroughItsStates) {
    // The steps run on one emitter, so each starts from the state and particles that the one
    // before it left.
    struct Step {
        const char* what;
        State asked;
        double seconds;
        std::size_t drawn;
        State reached;
    };
    // The stream emits at 0, 0.1, 0.2 seconds and so on: 0.15 seconds of playing give 3 + 2 = 5,
    // and 0.1 more give 6. A burst from rest gives 3 without any stream. The final 13 is ten from
    // the stream plus a burst of 3, which must come from a later loop because the first one is
    // long gone.
    const Step steps[] = {
        {"starts stopped", State::Stopped, 0.1, 0, State::Stopped},
        {"plays", State::Playing, 0.15, 5, State::Playing},
        {"is not restarted by playing", State::Playing, 0.1, 6, State::Playing},
        {"emits nothing while interrupted", State::Interrupting, 0.2, 6, State::Interrupting},
        {"goes on where it is", State::Playing, 0.1, 7, State::Playing},
        {"runs out", State::Interrupting, 1.0, 0, State::Stopped},
        {"bursts when interrupted at rest", State::Interrupting, 0.5, 3, State::Interrupting},
        {"ends after the burst", State::Interrupting, 0.6, 0, State::Stopped},
        {"bursts again", State::Interrupting, 0.5, 3, State::Interrupting},
        {"vanishes when stopped", State::Stopped, 0.0, 0, State::Stopped},
        {"plays afresh and loops", State::Playing, 100.05, 13, State::Playing},
    };
    const auto emitter = System().CreateEmitter("fountain");
    emitter->SetLoopMode(ParticleEmitter::LoopMode::Loop);
    for (const Step& step : steps) {
        emitter->SetState(step.asked);
        emitter->Update(step.seconds);
        EXPECT_EQ(Drawn(*emitter), step.drawn) << step.what;
        EXPECT_EQ(emitter->GetState(), step.reached) << step.what;
    }
    // Restart has to clear the 13 old particles and resume playing even from an interruption: 3 +
    // 2 = 5, as in the first playing step.
    emitter->SetState(State::Interrupting);
    emitter->Restart();
    emitter->Update(0.15);
    EXPECT_EQ(Drawn(*emitter), 5U);
}

TEST_F(ParticleSystemTest, WithoutInterpolationEveryUpdateIsOneFixedStep) {
    System().SetInterpolation(ParticleSystem::Interpolation::Off);
    ASSERT_EQ(System().LoadFile("effects.ptc", mRenderer.GetRender()), LFResultEnum::Ok);
    ParticleEmitter emitter = Play("fountain");
    // Taken literally, 50 seconds would outlast the burst. The count stays at 4, so the length
    // passed in is not what moves the emitter.
    emitter.Update(50.0);
    EXPECT_EQ(Drawn(emitter), 4U);
}

TEST_F(ParticlePixelTest, ListsAreDrawnInOrderWithTheirPictureBlendAndTheContextsColour) {
    ParticleEmitter emitter = Play("layers");
    emitter.SetPosition(20, 30, ParticleEmitter::PositionMode::MoveParticles);
    std::uint32_t count = 0;
    math::AABB before;
    math::AABB after;
    const test::Picture picture = mRenderer.Shoot([&](Graphics& graphics) {
        graphics.SetBlendMode(BlendMode::Opaque);
        graphics.SetColor({1.0f, 0.4f, 1.0f, 1.0f});
        // The centre lands at 20 + 10 = 30 across and 30 down. The outputs receive the bounds
        // before and after the translation.
        graphics.DrawParticles(emitter).Translate2D(10, 0).outputs = {&count, &before, &after};
        EXPECT_EQ(graphics.GetBlendMode(), BlendMode::Opaque);
    });

    test::Picture expected(64, 64);
    // The 24 pixel square starts at 30 - 12 = 18. The green at -8 starts at 30 - 8 - 4 = 18 and is
    // added to the red, giving 886600; the one at +8 starts at 34 and replaces it. The context's
    // 0.4 turns green 255 into 102, or 0x66.
    expected.Paste({24, 24, 0xFF880000}, 18, 18).Paste({8, 8, 0xFF886600}, 18, 18).Paste({8, 8, 0xFF006600}, 34, 34);
    EXPECT_TRUE(test::LooksLike(picture, expected, 1));
    // Four lists, less the one whose picture has no texture. Its size of 60 would also have
    // widened the bounds below.
    EXPECT_EQ(count, 3U);
    EXPECT_THAT((std::vector{before.min.x, before.min.y, before.max.x, after.min.x, after.max.x, after.max.y}),
                testing::Pointwise(testing::FloatNear(0.01f), {8.0f, 18.0f, 32.0f, 18.0f, 42.0f, 42.0f}));
}

} // namespace
} // namespace render
