/*
 * Evaluates small envelopes and compares the results with values worked out by hand. One test
 * looks outside the keys, one halfway between two keys for various curve shapes, and one feeds
 * random and extreme numbers, for which only a finite result is asked.
 */
#include "Core/Animation/Envelope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using animation::Envelope;
using Behaviour = Envelope::Behaviour;
using Shape = animation::EnvelopeKey::Shape;

TEST(Envelope, BehavioursContinueTheCurveOnBothSides) {
    // The keys hold 10 at time 2 and 20 at time 3, and the outer probes lie 0.25 outside. Repeat
    // reads 1.75 as 2.75 and gives 17.5, Oscillate mirrors it to 2.25 and gives 12.5, and
    // OffsetRepeat lowers 17.5 by the rise of 10 to 7.5.
    const struct {
        Behaviour behaviour;
        float before; // At 1.75.
        float after;  // At 3.25.
    } cases[] = {
        {Behaviour::Reset, 0, 0},
        {Behaviour::Constant, 10, 20},
        {Behaviour::Repeat, 17.5f, 12.5f},
        {Behaviour::Oscillate, 12.5f, 17.5f},
        {Behaviour::OffsetRepeat, 7.5f, 22.5f},
        {Behaviour::Linear, 7.5f, 22.5f},
    };
    for (const auto& [behaviour, before, after] : cases) {
        const Envelope envelope = {behaviour, behaviour, {{10, 2}, {20, 3}}};
        EXPECT_FLOAT_EQ(envelope.Evaluate(1.75f), before) << static_cast<int>(behaviour);
        EXPECT_FLOAT_EQ(envelope.Evaluate(2.5f), 15);
        EXPECT_FLOAT_EQ(envelope.Evaluate(3.25f), after) << static_cast<int>(behaviour);
    }
}

TEST(Envelope, EachShapeTakesItsOwnTangents) {
    // Halfway, a Hermite curve lies at the mean of its ends plus (outgoing - incoming) / 8.
    const struct {
        // A key reads value, time, shape, parameters, and the later key's shape rules the stretch
        // up to it: from {1, 0} to the Stepped {9, 1} the value is still 1 halfway. The Hermite
        // tangent of 16 after an earlier span of 3 is scaled by 1 / (3 + 1), hence 4 + 4 / 8 =
        // 4.5.
        std::vector<animation::EnvelopeKey> keys;
        float atHalf;
    } cases[] = {
        {{}, 0},
        {{{7, 3}}, 7},
        {{{1, 0}, {9, 1, Shape::Stepped}}, 1},
        {{{0, 0, Shape::Hermite, {0, 16}}, {8, 1, Shape::Bezier, {8, 0}}}, 4 + (16 - 8) / 8.0f},
        {{{0, -3}, {0, 0, Shape::Hermite, {0, 16}}, {8, 1, Shape::Hermite}}, 4 + 16 * 0.25f / 8},
        {{{0, 0, Shape::Tcb, {1}}, {8, 1, Shape::Tcb}}, 4 + (0 - 8) / 8.0f},
        {{{-4, -1}, {0, 0, Shape::Tcb, {0, 0.5f, 0.5f}}, {8, 1, Shape::Tcb, {0, 0.5f, 0.5f}}, {24, 2}},
         4 + ((2.25f * 4 + 0.25f * 8) / 2 - (0.75f * 16 + 0.75f * 8) / 2) / 8},
        {{{-4, -1}, {0, 0, Shape::Linear}, {8, 1, Shape::Tcb, {1}}}, 4 + (4 + 8) / 2.0f / 8},
        {{{0, 0, Shape::Bezier2D, {0, 0, 0.25f, 4}}, {8, 1, Shape::Hermite}}, 4 + 16 / 8.0f},
        {{{0, 0, Shape::Bezier2D, {0, 0, 0.25f, 8}}, {8, 1, Shape::Bezier2D, {-0.25f, 0}}}, 7},
    };
    for (const auto& [keys, atHalf] : cases) {
        EXPECT_NEAR(Envelope{.keys = keys}.Evaluate(0.5f), atHalf, 1e-3);
    }
}

TEST(Envelope, AnyKeysGiveAFiniteValue) {
    const float odd[] = {0, 1, -1, 1e-30f, 3e38f, -3e38f, NAN, INFINITY};
    // The fixed seed gives the same 20000 envelopes in each run, so a failure can be repeated.
    // Keys are not sorted, and their times may coincide or be NaN.
    std::minstd_rand random(1);
    const auto pick = [&] { return odd[random() % std::size(odd)]; };
    for (int round = 0; round < 20000; ++round) {
        Envelope envelope = {static_cast<Behaviour>(random() % 7), static_cast<Behaviour>(random() % 7), {}};
        for (auto count = random() % 5; count > 0; --count) {
            envelope.keys.push_back(
                {pick(), pick(), static_cast<Shape>(random() % 7), {pick(), pick(), pick(), pick()}});
        }
        ASSERT_TRUE(std::isfinite(envelope.Evaluate(pick() / 2)));
    }
}

} // namespace
