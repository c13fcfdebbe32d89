/*
 * Checks the layer tree without drawing: parent links and lifetimes, matrices, inherited alpha and
 * bounding boxes. Setters only change a layer's own values; the tests then call an update method
 * and read the world values it has computed. Several tests change something between two updates,
 * to see that stale results are replaced and that valid ones are kept.
 */
#include "Core/Layer/RectHitLayer.h"

#include <gmock/gmock.h>

#include <memory>

namespace layer {
namespace {

using math::Vector3;
using testing::ElementsAre;

// Compares by distance, since a turn by a quarter of a circle in floats misses whole numbers by a
// little.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - expected).Length() < 0.001f;
}

TEST(LayerTest, AChildHasOneParentAndEitherMayDieFirst) {
    Layer first;
    auto second = std::make_unique<Layer>();
    Layer bottom;
    Layer top;
    auto middle = std::make_unique<Layer>();
    first.AddChild(top);
    second->AddChild(bottom);
    // top already hangs below first. Adding it here moves it, so first loses it without being
    // asked, and the later RemoveChild on first must leave second's list alone.
    second->AddChild(top);
    second->InsertChild(*middle, 1);
    first.RemoveChild(top);
    EXPECT_THAT(first.GetChildLayers(), ElementsAre());
    EXPECT_THAT(second->GetChildLayers(), ElementsAre(&bottom, middle.get(), &top));

    // A dying child takes itself out of its parent's list, and a dying parent clears the link its
    // children hold, so neither side keeps a dangling pointer.
    middle.reset();
    EXPECT_THAT(second->GetChildLayers(), ElementsAre(&bottom, &top));
    second.reset();
    EXPECT_EQ(top.GetParent(), nullptr);
}

TEST(LayerTest, DeletingChildrenReachesGrandchildrenOnlyWhenAsked) {
    for (const Recursion recursion : {Recursion::None, Recursion::Subtree}) {
        Layer root;
        const base::WatchPtr<Layer> child(new Layer);
        const base::WatchPtr<Layer> grandchild(new Layer);
        root.AddChild(*child);
        child->AddChild(*grandchild);
        root.DeleteChildren(recursion);
        EXPECT_FALSE(child);
        EXPECT_EQ(!grandchild, recursion == Recursion::Subtree);
        // After Recursion::None the grandchild is alive without a parent and has to be freed here;
        // after Subtree the watch pointer is null and the delete does nothing.
        delete grandchild.Get();
    }
}

TEST(LayerTest, DeletingChildrenDetachesOwnedLayersAndLeavesWhatIsBelowThemToTheirOwner) {
    for (const Recursion recursion : {Recursion::None, Recursion::Subtree}) {
        Layer root;
        Layer owned;
        Layer ownedGrandchild;
        // These layers live on the stack, so deleting them would be undefined behaviour. The mark
        // makes DeleteChildren detach them instead, at the first level as well as below a deleted
        // child.
        owned.MarkOwned();
        ownedGrandchild.MarkOwned();
        const base::WatchPtr<Layer> child(new Layer);
        const base::WatchPtr<Layer> belowOwned(new Layer);
        root.AddChild(owned);
        root.AddChild(*child);
        child->AddChild(ownedGrandchild);
        owned.AddChild(*belowOwned);
        root.DeleteChildren(recursion);
        EXPECT_FALSE(child);
        EXPECT_THAT(root.GetChildLayers(), ElementsAre());
        EXPECT_EQ(owned.GetParent(), nullptr);
        EXPECT_EQ(ownedGrandchild.GetParent(), nullptr);
        EXPECT_THAT(owned.GetChildLayers(), ElementsAre(belowOwned.Get()));
        delete belowOwned.Get();
    }
}

TEST(LayerTest, ContentIsScaledThenRotatedThenMovedAndGameToLocalUndoesThat) {
    Layer root;
    Layer middle;
    Layer leaf;
    root.SetPosition({100, 50, 0});
    root.SetRotationZ(math::kPi / 2);
    root.SetScaleXY(2);
    root.UpdateMatrix();
    root.AddChild(middle);
    middle.AddChild(leaf);
    middle.UpdateMatrixTree();
    // (3, 1) is doubled to (6, 2), turned to (-2, 6) and moved to (98, 56). Root's matrix must be
    // up to date before middle's subtree is updated, because that update starts below root.
    EXPECT_THAT(leaf.GetWorldTransform().Transformed({3, 1, 0}), IsNear(Vector3{98, 56, 0}));

    leaf.SetX(10);
    root.SetY(0);
    // Both ends of the chain are now stale, so the update has to begin at root: (13, 1) becomes
    // (26, 2), then (-2, 26), then (98, 26).
    leaf.UpdateMatrixFromRoot();
    EXPECT_THAT(leaf.GetWorldTransform().Transformed({3, 1, 0}), IsNear(Vector3{98, 26, 0}));
    EXPECT_THAT(Layer::GameToLocal(&leaf, {98, 26, 0}), IsNear(Vector3{3, 1, 0}));

    root.SetRotationX(0.1f);
    // With root turned about X, GameToLocal leaves root out altogether and takes off only leaf's
    // own x: 98 - 10 = 88. A scale of zero cannot be divided out either, so the case below keeps
    // the same result.
    EXPECT_THAT(Layer::GameToLocal(&leaf, {98, 26, 0}), IsNear(Vector3{88, 26, 0}));
    leaf.SetScale({0, 0, 0});
    EXPECT_THAT(Layer::GameToLocal(&leaf, {98, 26, 0}), IsNear(Vector3{88, 26, 0}));
}

TEST(LayerTest, ALayerThatDoesNotInheritTakesOnlyItsNearestInheritingAncestorsOwnAlpha) {
    Layer chain[5];
    for (int index = 0; index < 5; ++index) {
        chain[index].SetAlpha(0.5f);
        chain[index].SetInheritAlpha(index != 2 && index != 3);
        if (index > 0) {
            chain[index - 1].AddChild(chain[index]);
        }
    }
    chain[2].UpdateAlphaChain(Recursion::Subtree);
    // Layers 2 and 3 do not inherit; for both the nearest ancestor that does is layer 1, so each
    // gets 0.5 * 0.5 = 0.25 from its own alpha. Layer 4 inherits again and halves the 0.25 of
    // layer 3. The call starts at layer 2, yet the layers above it are brought up to date too.
    const float expected[] = {0.5f, 0.25f, 0.25f, 0.25f, 0.125f};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(chain[index].GetWorldAlpha(), expected[index]) << index;
    }
}

TEST(LayerTest, TheOuterBoxFollowsScaleRotationAndPosition) {
    RectHitLayer rect({0, 0, 40, 10});
    rect.SetScaleX(2);
    rect.SetRotationZ(math::kPi / 2);
    rect.SetPosition({100, 200, 0});
    rect.UpdateBounds();
    // Scaled to 80 by 10 and turned, the box spans -10 to 0 in x and 0 to 80 in y before it is
    // moved by (100, 200).
    EXPECT_THAT(rect.GetOuterBox().min, IsNear(Vector3{90, 200, 0}));
    EXPECT_THAT(rect.GetOuterBox().max, IsNear(Vector3{100, 280, 0}));

    rect.SetRotationZ(0);
    rect.SetRotationX(math::kPi / 2);
    rect.UpdateBounds();
    EXPECT_THAT(rect.GetOuterBox().max, IsNear(Vector3{180, 200, 10}));
}

TEST(LayerTest, BoundsAreRebuiltOnlyForRealChangesButForAllOfThem) {
    Layer root;
    RectHitLayer near({0, 0, 10, 10});
    RectHitLayer far({90, 0, 10, 10});
    root.AddChild(near);
    root.AddChild(far);
    EXPECT_TRUE(root.UpdateBounds());

    near.SetX(0);
    near.SetPosition({0.0001f, 0, 0});
    // Taking a child out does not by itself mark the parent's box as stale: its right edge stays
    // at 100 until a real change forces a rebuild, which then gives 15.
    root.RemoveChild(far);
    EXPECT_FALSE(root.UpdateBounds());
    EXPECT_EQ(root.GetOuterBox().max.x, 100);

    near.SetX(5);
    // This call uses up near's own change, so root must have been told separately that something
    // below it moved.
    EXPECT_TRUE(near.UpdateBounds());
    EXPECT_TRUE(root.UpdateBounds()) << "the change was seen below the root first";
    EXPECT_EQ(root.GetOuterBox().max.x, 15);

    root.AddChild(far);
    root.UpdateBounds();
    EXPECT_EQ(root.GetOuterBox().max.x, 100) << "the child came back with boxes that were still valid";
}

} // namespace
} // namespace layer
