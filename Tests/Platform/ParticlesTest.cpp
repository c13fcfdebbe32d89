/*
 * Loads particle effects from XML text, plays them to a chosen moment and compares the quads with
 * positions, shapes and colours worked out by hand. Start builds an emitter through Open, the
 * tests advance it with Update, and QuadsOf collects the vertices. Update counts in milliseconds,
 * while the attributes in the text count in seconds. Where a test states no life, duration or
 * speed, the expected values rest on defaults of one second, one second and zero. The last two
 * tests turn to the file format: inheritance and the reporting of mistakes.
 */
#include "Platform/Particles/File.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform::particles {
namespace {

// The body starts on the second line of the text, right after the opening tag, which is why
// mistakes in it are expected at fx.ptc:2.
std::optional<File> Open(const std::string& body, std::string& error) {
    return File::OpenInMemory("fx.ptc", "<effects>\n" + body + R"(
        <atlas file="a.png" width="64" height="32">
          <picture name="dot" x="0" y="0" width="16" height="16"/>
          <picture name="bar" x="32" y="8" width="32" height="8"/>
        </atlas>
        <atlas file="b.png" width="8" height="8"><picture name="other" x="0" y="0" width="8" height="8"/></atlas>
        </effects>)",
                              error);
}

/// The emitter "e" of a file, just started.
Emitter Start(const std::string& body, LoopMode mode = LoopMode::Once) {
    std::string error;
    const std::optional<File> file = Open(body, error);
    EXPECT_EQ(error, "");
    // The file is destroyed when this function returns, so the emitter has to keep whatever it
    // needs from it.
    Emitter emitter = file.value().LoadEmitter("e").value();
    emitter.SetLoopMode(mode);
    emitter.EmitterToInterval1();
    return emitter;
}

Emitter StartKind(const std::string& attributes, LoopMode mode = LoopMode::Once) {
    return Start("<emitter name='e'><kind picture='dot' " + attributes + "/></emitter>", mode);
}

std::vector<Quad> QuadsOf(const Emitter& emitter) {
    std::vector<Quad> quads;
    // Each list is derived from the one before, and a count of zero ends the chain. The vector
    // grows first, so that the span covers just the new quads at its end.
    for (ParticleList list = emitter.CreateFirstRenderedParticlesList(); list.count > 0;
         list = emitter.CreateNextRenderedParticlesList(list)) {
        quads.resize(quads.size() + list.count);
        emitter.GetParticleVertexes(list, std::span(quads).last(list.count));
    }
    return quads;
}

/// x and y of each particle's centre, one after the other.
std::vector<float> CentresOf(const Emitter& emitter) {
    std::vector<float> centres;
    for (const Quad& quad : QuadsOf(emitter)) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre even of a turned
        // quad.
        centres.push_back((quad.corners[0].x + quad.corners[2].x) / 2);
        centres.push_back((quad.corners[0].y + quad.corners[2].y) / 2);
    }
    return centres;
}

std::vector<float> CornersOf(const Emitter& emitter) {
    std::vector<float> corners;
    for (const Quad& quad : QuadsOf(emitter)) {
        for (const Corner& corner : quad.corners) {
            corners.insert(corners.end(), {corner.x, corner.y});
        }
    }
    return corners;
}

auto Near(const std::vector<float>& values) {
    return testing::Pointwise(testing::FloatNear(0.05f), values);
}

TEST(Particles, MoveAsTheirKindSays) {
    // All cases are seen at 0.5 s, with y pointing down. Gravity 80 gives 80 * 0.5 * 0.5 / 2 = 10.
    // Drag 2 shortens the way along x to 100 * (1 - 1/e) / 2 = 31.606. A delay of 0.4 leaves an
    // age of 0.1 and so a way of 10. The rate of 10 bears particles at 0.1, 0.2 and 0.3, which
    // have then moved 40, 30 and 20.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"burst='1' speed='100' direction='-90' offset='5 0'", {5, -50}},
        {"burst='1' speed='100' direction='0' gravity='0 80'", {50, 10}},
        {"burst='1' speed='100' direction='0' drag='2' gravity='0 80'", {31.606f, 7.358f}},
        {"burst='1' speed='100' direction='0' delay='0.4'", {10, 0}},
        {"burst='2' even='true' speed='20' direction='-90..270'", {10, 0, -10, 0}},
        {"burst='2' even='true' source='line 40 -8'", {-10, 2, 10, -2}},
        {"burst='2' even='true' source='ring 30 10' outward='true' speed='20'", {0, 20, 0, -20}},
        {"burst='2' even='true' source='ring 10' outward='true' direction='90' speed='20'", {-10, 10, 10, -10}},
        {"burst='4' even='true' source='frame 60 20'", {-10, -10, 30, -10, 10, 10, -30, 10}},
        {"rate='10' delay='0.1' until='0.35' speed='100' direction='0'", {40, 0, 30, 0, 20, 0}},
    };
    // Even bursts sit in the middle of equal shares: two over -90..270 head for 0 and 180 degrees.
    // The frame of 60 by 20 is 160 around, so four particles lie 20, 60, 100 and 140 along it from
    // the top left. With outward, the direction is added to the outward one, so 90 sends the
    // particle at (0, 10) to the left.
    for (const auto& [attributes, centres] : cases) {
        Emitter emitter = StartKind(attributes);
        emitter.Update(500);
        EXPECT_THAT(CentresOf(emitter), Near(centres)) << attributes;
    }
}

TEST(Particles, FillTheirSourceAndStayInsideIt) {
    for (const bool disc : {false, true}) {
        Emitter emitter = StartKind(disc ? "burst='2000' source='disc 40 10'" : "burst='2000' source='area 80 20'");
        emitter.Update(1);
        const std::vector<float> centres = CentresOf(emitter);
        ASSERT_EQ(centres.size(), 4000U);
        int inInnerQuarter = 0;
        for (std::size_t i = 0; i < centres.size(); i += 2) {
            const float x = std::abs(centres[i] / 40);
            const float y = std::abs(centres[i + 1] / 10);
            const float reach = disc ? std::hypot(x, y) : std::max(x, y);
            ASSERT_LE(reach, 1.001f);
            inInnerQuarter += reach < 0.5f ? 1 : 0;
        }
        // 40 and 10 are the half axes of both shapes, so half the reach covers a quarter of the
        // surface: 500 of 2000. A disc filled by picking the radius evenly would put about 1000
        // there.
        EXPECT_NEAR(inInnerQuarter, 500, 70);
    }
}

TEST(Particles, TakeShapeFromPictureCurvesAndMotion) {
    // The bar is 32 by 8, so size 40 makes it 40 by 10. At half its life, grow has doubled it and
    // widen halves the width again: 40 by 20. Angle 30 plus half of spin 120 is a quarter turn.
    // Stretch 0.2 at speed 100 adds 20 to the length, so the aligned quad runs from 20 to 80.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"size='40'", {-20, -5, 20, -5, 20, 5, -20, 5}},
        {"size='40' grow='1 3' widen='0.5'", {-20, -10, 20, -10, 20, 10, -20, 10}},
        {"size='40' angle='30' spin='120'", {5, -20, 5, 20, -5, 20, -5, -20}},
        {"size='40' speed='100' direction='90' align='true' stretch='0.2'", {5, 20, 5, 80, -5, 80, -5, 20}},
    };
    for (const auto& [attributes, corners] : cases) {
        Emitter emitter = Start("<emitter name='e'><kind picture='bar' burst='1' " + attributes + "/></emitter>");
        emitter.Update(500);
        EXPECT_THAT(CornersOf(emitter), Near(corners)) << attributes;
        const auto [topLeft, topRight, bottomRight, bottomLeft] = QuadsOf(emitter).at(0).corners;
        // The edges of the bar within its atlas: 32/64, 8/32, 64/64 and 16/32. They stay with
        // their corners however the quad is turned.
        EXPECT_THAT((std::vector{topLeft.u, topLeft.v, topRight.u, topRight.v, bottomRight.u, bottomRight.v,
                                 bottomLeft.u, bottomLeft.v}),
                    testing::ElementsAre(0.5f, 0.25f, 1, 0.25f, 1, 0.5f, 0.5f, 0.5f));
    }
}

TEST(Particles, TakeColourFromCurvesTintAndOpacity) {
    // Colours are ARGB, seen at 0.4 of the life. The default alpha has then faded to 0.6, and 0.6
    // * 255 is 0x99. In a curve, 0.2:1 means value 1 at time 0.2, and a value without a time is
    // spaced between its neighbours, so the 0.6 in the third case lies at 0.4. Outside its stops a
    // curve holds the nearest value. Tint and opacity multiply.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"", 0x99FFFFFF},
        {"color='#f00 #00f' alpha='1'", 0xFF990066},
        {"alpha='0 0.2:1 0.6 0.6:0 1'", 0x99FFFFFF},
        {"alpha='0.5:0.2 1' color='#000 0.1:#102030'", 0x33102030},
        {"alpha='1' opacity='0.4' color='#f8f' tint='#0f4'", 0x66008844},
    };
    for (const auto& [attributes, color] : cases) {
        Emitter emitter = StartKind("burst='1' " + attributes);
        emitter.Update(400);
        EXPECT_EQ(QuadsOf(emitter).at(0).color, color) << attributes;
    }
}

TEST(Particles, LookTheSameAtAnyFrameRateAndAfterOneHugeStep) {
    const std::string effect = R"(<emitter name='e' duration='0.7' random='false'>
        <kind picture='dot' rate='30' life='0.5..2' speed='20..90' drag='1.5' gravity='3 40' spin='-90..90' sway='4 4'/>
        <kind picture='dot' rate='20' delay='0.1' until='0.35' life='1.5' source='disc 30' speed='10'/>
        <kind picture='dot' rate='0.4' life='6' speed='5'/>
        <kind picture='bar' burst='5' delay='0.2' life='1..1.6' speed='50' grow='0 1'/></emitter>)";
    for (const LoopMode mode : {LoopMode::Loop, LoopMode::Sustain}) {
        Emitter atOnce = Start(effect, mode);
        atOnce.Update(100'013);
        // Keeps the comparison below from passing on two empty effects.
        EXPECT_GT(QuadsOf(atOnce).size(), 30U);
        // The steps are about 143 ms and 7 ms long. Births, deaths and new rounds fall inside the
        // long ones and must still happen at their exact times.
        for (const int steps : {700, 14'400}) {
            Emitter stepwise = Start(effect, mode);
            for (int i = 0; i < steps; ++i) {
                stepwise.Update(100'013.0 / steps);
            }
            EXPECT_THAT(CornersOf(stepwise), Near(CornersOf(atOnce))) << steps;
        }
    }
}

TEST(Particles, SurviveAbsurdSteps) {
    Emitter emitter = StartKind("rate='1000' burst='500' life='2.5'", LoopMode::Loop);
    for (const double milliseconds : {1e300, -5.0, std::nan(""), 250.0}) {
        EXPECT_TRUE(emitter.Update(milliseconds));
    }
    // A life of 2.5 s at a rate of 1000 leaves 2500 particles. With rounds of one second, three
    // bursts are alive when they are 0.25, 1.25 and 2.25 s old.
    EXPECT_NEAR(QuadsOf(emitter).size(), 2500 + 3 * 500, 1);
}

TEST(Particles, LoopModesDecideWhatRepeatsAndWhenTheEffectEnds) {
    struct Case {
        const char* attributes;
        LoopMode mode;
        std::size_t alive;
        bool running;
    };
    // The counts are taken at 2.25 s with a life of 0.5. Births from 1.8 to 2.2 leave five
    // particles, and Loop adds the burst of 3 at 2.0, making 8. Sustain repeats only the rate, so
    // a burst alone, or a rate that stops at 0.5, comes to an end. The delayed burst last fired at
    // 1.5 and is gone, yet its loop still runs.
    const Case cases[] = {
        {"burst='3' rate='10'", LoopMode::Once, 0, false},      {"burst='3' rate='10'", LoopMode::Loop, 8, true},
        {"burst='3' rate='10'", LoopMode::Sustain, 5, true},    {"burst='3'", LoopMode::Sustain, 0, false},
        {"rate='10' until='0.5'", LoopMode::Sustain, 0, false}, {"burst='3' delay='0.5'", LoopMode::Loop, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.attributes) + " in mode " + std::to_string(static_cast<int>(test.mode)));
        Emitter emitter = StartKind(std::string("life='0.5' ") + test.attributes, test.mode);
        EXPECT_TRUE(emitter.Update(50));
        EXPECT_EQ(emitter.Update(2200), test.running);
        EXPECT_EQ(QuadsOf(emitter).size(), test.alive);
    }
}

TEST(Particles, InterruptingLetsTheLiveOnesFinishAndCanBeUndone) {
    Emitter emitter = StartKind("rate='10'", LoopMode::Loop);
    emitter.Update(450);
    emitter.SetInterrupt(true);
    EXPECT_TRUE(emitter.Update(400));
    EXPECT_EQ(QuadsOf(emitter).size(), 5U);

    // The copy runs on by itself. Its one new particle is that of 0.9 s; those missed during the
    // interruption are not made up.
    Emitter resumed = emitter;
    resumed.SetInterrupt(false);
    resumed.Update(100);
    EXPECT_EQ(QuadsOf(resumed).size(), 6U);

    // The time is now 1.45 s, and the last particle, born at 0.4, lived until 1.4.
    EXPECT_FALSE(emitter.Update(600));
    EXPECT_FALSE(emitter.InInterval());
}

TEST(Particles, StayBehindAsATrailOrMoveAlong) {
    const auto centresAfterMove = [](const std::string& attributes, PositionMode mode) {
        Emitter emitter = StartKind("rate='10' " + attributes);
        emitter.SetPosition({100, 7});
        emitter.Update(50);
        emitter.SetPositionMode(mode);
        emitter.SetPosition({140, 7});
        emitter.Update(200);
        return CentresOf(emitter);
    };
    // The move is spread over the step that follows it, from 0.05 to 0.25 s. The particle of 0.1
    // appears a quarter of the way along, at 110, and that of 0.2 at three quarters, at 130.
    EXPECT_THAT(centresAfterMove("", PositionMode::LeaveParticles), Near({100, 7, 110, 7, 130, 7}));
    EXPECT_THAT(centresAfterMove("", PositionMode::MoveParticles), Near({140, 7, 140, 7, 140, 7}));
    EXPECT_THAT(centresAfterMove("attached='true'", PositionMode::LeaveParticles), Near({140, 7, 140, 7, 140, 7}));
}

TEST(Particles, AWarmedUpEffectAppearsWhereItIsFirstPlaced) {
    Emitter emitter = Start("<emitter name='e' warm-up='0.15'><kind picture='dot' rate='10'/></emitter>");
    emitter.SetPosition({30, 40});
    // Both particles, of 0 and 0.1 s, were born during the warm-up, before the position was set,
    // and must still appear at it.
    EXPECT_THAT(CentresOf(emitter), Near({30, 40, 30, 40}));
}

TEST(Particles, OnlyRandomModeVariesFromPlayToPlay) {
    Emitter emitter = StartKind("burst='4' source='area 100 100'");
    const auto play = [&emitter] {
        emitter.Restart();
        emitter.Update(1);
        return CentresOf(emitter);
    };
    EXPECT_NE(play(), play());
    emitter.SetRandomMode(false);
    EXPECT_EQ(play(), play());
}

TEST(EffectFile, BasesAreCopiedAndOverridden) {
    Emitter emitter = Start(R"(
        <kind name='plain' picture='dot' burst='1' speed='10' direction='0' alpha='1'/>
        <kind name='spark' base='plain' color='accent'/>
        <emitter name='red' accent='#f00'><kind base='spark'/><kind base='plain' offset='0 3'/></emitter>
        <emitter name='e' base='red' accent='#00f' scale='2'>
          <kind name='spark' speed='30'/>
          <kind base='spark' picture='other' blend='normal'/>
        </emitter>)");
    emitter.Update(500);
    // The kind named spark changes the inherited one: 30 * 0.5 * scale 2 = 30. The kind based on
    // spark still takes speed 10 from the one at the top of the file. The offset is scaled too,
    // from 3 to 6.
    EXPECT_THAT(CentresOf(emitter), Near({30, 0, 10, 6, 10, 0}));
    const std::vector<Quad> quads = QuadsOf(emitter);
    // The accent is that of the emitter being played, so the inherited spark is blue and not red.
    EXPECT_EQ(quads.at(0).color, 0xFF0000FF);
    EXPECT_EQ(quads.at(1).color, 0xFFFFFFFF);

    ParticleList list = emitter.CreateFirstRenderedParticlesList();
    EXPECT_EQ(std::pair(list.textureIndex, list.intense), std::pair(std::size_t{0}, true));
    list = emitter.CreateNextRenderedParticlesList(emitter.CreateNextRenderedParticlesList(list));
    EXPECT_EQ(std::pair(list.textureIndex, list.intense), std::pair(std::size_t{1}, false));
}

TEST(EffectFile, AMistakeIsReportedWithItsLine) {
    const auto kind = [](const std::string& attributes) {
        return "<emitter name='e'><kind " + attributes + "/></emitter>";
    };
    // Values that are fine alone can fail together: a delay of 1 uses up the default duration, and
    // 10000 per second for 600 s asks for six million particles.
    const std::pair<std::string, std::string> cases[] = {
        {"<emitter name=e/>", "not well-formed"},
        {"<emitter/>", "needs a name"},
        {"<emiter name='e'/>", "not allowed"},
        {"<emitter name='e' base='e'/>", "not defined above"},
        {"<emitter name='e' duration='0'/>", "duration=\"0\""},
        {"<folder name='f'/><folder name='f'/>", "taken"},
        {"<atlas file='c' width='4' height='4'><picture name='p' x='1' y='0' width='4' height='4'/></atlas>",
         "outside"},
        {kind("burst='1'"), "no picture"},
        {kind("picture='nothing'"), "picture=\"nothing\""},
        {kind("picture='dot other'"), "picture="},
        {kind("sped='1'"), "sped="},
        {kind("life='2..1'"), "life="},
        {kind("speed='nan'"), "speed="},
        {kind("burst='1.5'"), "burst="},
        {kind("source='area 5'"), "source="},
        {kind("color='#12345g'"), "color="},
        {kind("alpha='0.6:1 0.5:0'"), "alpha="},
        {kind("picture='dot' delay='1'"), "delayed"},
        {kind("picture='dot' rate='10000' life='600'"), "too many particles"},
    };
    for (const auto& [body, complaint] : cases) {
        std::string error;
        EXPECT_FALSE(Open(body, error)) << body;
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("fx.ptc:2: "), testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace platform::particles
