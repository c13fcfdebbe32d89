/*
 * Checks transforms, boxes, stepping, random numbers and colour unpacking against values worked
 * out by hand. Transform operations act on a point in the order of the calls. Both Transform and
 * Transform2D keep a component form until an operation needs a matrix, which IsMatrixMode shows.
 */
#include "Core/Base/Math/AABB.h"
#include "Core/Base/Math/Random.h"
#include "Core/Base/Math/Transform.h"
#include "Core/Base/Math/Transform2D.h"
#include "Core/Render/Color.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using math::kPi;
using math::Vector3;

// The casts let tests pass integers; the listener shows the actual position on a mismatch.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return arg.Equals({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

TEST(Matrix4, RotatesAboutZThenXThenY) {
    math::Matrix4 matrix;
    matrix.Translate({1, 0, 0});
    matrix.Rotate({0, 0, kPi / 2});
    // (1, 0, 0) moves to (2, 0, 0) and then turns to (0, 2, 0); turning first would give (1, 1,
    // 0).
    EXPECT_THAT(matrix.Transformed({1, 0, 0}), IsAt(0, 2, 0));

    math::Matrix4 atOnce;
    atOnce.Rotate({0.3f, 0.5f, 0.7f});
    math::Matrix4 inTurn;
    // One turn per axis, in the order Z, X, Y that the single Rotate call has to match.
    for (const Vector3& angles : {Vector3{0, 0, 0.7f}, Vector3{0.3f, 0, 0}, Vector3{0, 0.5f, 0}}) {
        math::Matrix4 step;
        step.SetRotation(angles);
        inTurn.MultiplyInPlace(step);
    }
    EXPECT_TRUE(atOnce.Transformed({1, 2, 3}).Equals(inTurn.Transformed({1, 2, 3})));
}

TEST(Transform, OperationsActInOrderInEitherForm) {
    math::Transform transform;
    transform.Translate(1, 0, 0);
    transform.Scale(2, 3, 1);
    transform.Translate(10, 0, 0);
    EXPECT_FALSE(transform.IsMatrixMode());
    // x is (1 + 1) * 2 + 10 = 14 and y is 1 * 3 = 3.
    EXPECT_THAT(transform.Transformed({1, 1, 0}), IsAt(14, 3, 0));

    math::Transform turned = transform;
    turned.Rotate(0, 0, kPi / 2);
    EXPECT_TRUE(turned.IsMatrixMode());
    EXPECT_THAT(turned.Transformed({1, 1, 0}), IsAt(-3, 14, 0));

    math::Transform combined = transform;
    combined.Combine(transform);
    // The second round starts from (14, 3): (14 + 1) * 2 + 10 = 40 and 3 * 3 = 9.
    EXPECT_THAT(combined.Transformed({1, 1, 0}), IsAt(40, 9, 0));
    transform.Combine(turned);
    // Combine applies its argument last: (14, 3) goes to (40, 9), and the quarter turn makes that
    // (-9, 40).
    EXPECT_THAT(transform.Transformed({1, 1, 0}), IsAt(-9, 40, 0));
}

TEST(Transform2D, AScaledPictureIsPlacedUnscaledAndOnlyAPlainMirrorKeepsTheComponentForm) {
    math::Transform2D mirror;
    mirror.Scale(-1, 1);
    mirror.Translate(10, 20);
    EXPECT_FALSE(mirror.IsMatrixMode());
    EXPECT_EQ(mirror.Transformed({3, 4}), (math::Vector2{7, 24}));

    math::Transform2D stretched;
    stretched.Scale(-2, 1);
    EXPECT_TRUE(stretched.IsMatrixMode());
    stretched.Rotate(kPi / 2);
    stretched.Translate(1, 1);
    // (3, 4) is scaled to (-6, 4), turned to (4, 6) and moved to (5, 7); the offset itself is not
    // scaled.
    EXPECT_NEAR((stretched.Transformed({3, 4}) - math::Vector2{5, 7}).Length(), 0, 1e-5);
}

TEST(AABB, GrowsAndHasEightDistinctCorners) {
    math::AABB box{{0, 0, 0}, {1, 1, 1}};
    box.Extend({-1, 2, 3});
    std::set<std::tuple<float, float, float>> corners;
    for (int index = 0; index < math::AABB::kCornerCount; ++index) {
        const Vector3 corner = box.GetCorner(index);
        corners.emplace(corner.x, corner.y, corner.z);
    }
    EXPECT_EQ(corners.size(), 8U);
    // The box now spans (-1, 0, 0) to (1, 2, 3), and the index fixes which end of each axis a
    // corner takes.
    EXPECT_THAT(box.GetCorner(2), IsAt(1, 0, 3));
    EXPECT_THAT(box.GetCorner(6), IsAt(-1, 2, 0));
}

TEST(MoveTowards, AStepOfTheExactDistanceArrivesButReportsItOnTheNextCall) {
    float value = 1;
    // The step of 1 equals the distance, so the value lands on 0 but the result is still false. A
    // step beyond the target, like 5 towards 2 below, stops at the target and reports true.
    EXPECT_FALSE(math::MoveTowards(value, 1, 0));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(math::MoveTowards(value, 1, 0));
    EXPECT_TRUE(math::MoveTowards(value, 5, 2));
    EXPECT_EQ(value, 2);
}

TEST(Random, TheSequencesAreFixedAndIndependent) {
    EXPECT_EQ(math::HashRandom(1), 548517411U);
    EXPECT_FLOAT_EQ(math::RandomFloat(0, 1), 548517411U / 4294967296.0);
    // The draw leaves the shared counter at 1 and equals the hash of 1, so an earlier draw in the
    // same process would break this test.
    EXPECT_EQ(math::RandomCounter(), 1U);
    math::RandomFloat(0, 1, 77);
    // The raw number is scaled to the range: 41 gives 10, where a remainder by 11 would give 18.
    // These draws leave the counter at 77.
    for (const int expected : {10, 16, 12, 18}) { // From 41, 18467, 6334 and 26500.
        EXPECT_EQ(math::RandomIntInRange({10, 20}), expected);
    }
    EXPECT_EQ(math::RandomCounter(), 77U);
}

TEST(Color, UnpacksArgb) {
    // 0x80 is alpha, 128 / 255, and 0x33 is blue, 51 / 255 = 0.2.
    EXPECT_EQ(render::Color::FromArgb(0x80FF0033), (render::Color{1, 0, 0.2f, 128 / 255.0f}));
}

} // namespace
