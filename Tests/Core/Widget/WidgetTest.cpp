/*
 * Checks how widgets, their layers and the frame manager agree on membership, hover, focus,
 * capture and disabling, also when widgets are deleted under way. Most tests send pointer or key
 * steps through the manager and compare the journal's text, which pins the order of the events
 * too. The fixture builds one screen with two panels and empties the journal as it goes, so a test
 * starts with no entries. The type id test at the end needs no manager.
 */
#include "Core/Widget/Slider.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Tests/Core/Widget/Probes.h"

namespace widget {
namespace {

/// A screen with the panels a (left) and b (right), each with a child in its top left corner.
class WidgetTest : public ManagerTest {
protected:
    void SetUp() override {
        Did(a->AddChild(*a1));
        Did(b.AddChild(b1));
        Did(screen.AddChild(*a));
        Did(screen.AddChild(b));
        Add(screen, FrameMode::Screen, Focus::Take);
        a1->SetCapturesMouse(true);
    }

    // On the screen a1 covers 12 to 22 both ways, b1 covers 52 to 62 at the same height, and b
    // reaches to 80,40. So 15,15 hits a1, 55,15 hits b1, and 75,35 hits b alone.
    ProbeFrame screen{journal, "screen"};
    std::unique_ptr<Probe> a = std::make_unique<Probe>(journal, "a", math::Rect{10, 10, 30, 30});
    std::unique_ptr<Probe> a1 = std::make_unique<Probe>(journal, "a1", math::Rect{2, 2, 10, 10});
    Probe b{journal, "b", {50, 10, 30, 30}};
    Probe b1{journal, "b1", {2, 2, 10, 10}};
};

TEST_F(WidgetTest, ASubtreeIsToldOfLeavingAndJoiningParentFirst) {
    Did(screen.SetDisabled(true));
    // Leaving the disabled screen enables a again. Each kind of notice goes through the whole
    // subtree before the next kind begins.
    EXPECT_EQ(Did(screen.RemoveChild(*a)), "a.enabled a1.enabled a.removed a1.removed a.detached a1.detached");
    EXPECT_EQ(a1->GetFrame(), nullptr);
    EXPECT_EQ(a->GetLayer()->GetParent(), nullptr);
    EXPECT_EQ(screen.RemoveChild(*a), kFailure);

    EXPECT_EQ(Did(screen.AddChildWithLayer(*a, b1.GetLayer())),
              "a.attached a1.attached a.added a1.added a.disabled a1.disabled");
    EXPECT_EQ(a->GetLayer()->GetParent(), b1.GetLayer());
    // Updates follow the widget tree, not the layers: a comes after b because it was added again
    // last, though its layer now lies under b1. Being disabled does not stop them.
    EXPECT_EQ(Update(), "screen.update b.update b1.update a.update a1.update");
    EXPECT_EQ(a1->AddChild(*a), kFailure);
    EXPECT_EQ(a1->AddChild(screen), kFailure);
}

TEST_F(WidgetTest, AChildLeavesEvenIfItsNoticeFails) {
    journal.failingEntry = "a.removed";
    EXPECT_EQ(screen.RemoveChild(*a), kFailure);
    EXPECT_EQ(a->GetParentWidget(), nullptr);
    EXPECT_EQ(a1->GetManager(), nullptr);
}

TEST_F(WidgetTest, AWidgetStaysDisabledWhileItOrAnyAncestorIs) {
    EXPECT_EQ(Did(a->SetDisabled(true)), "a.disabled a1.disabled");
    Did(screen.SetDisabled(true));
    // Enabling the screen leaves a disabled by its own flag, and a1 with it.
    Did(screen.SetDisabled(false));
    EXPECT_TRUE(a1->IsDisabled());
    EXPECT_FALSE(b1.IsDisabled());

    Did(manager.SetFocusFrame(nullptr));
    // The press still focuses the frame, but neither a1 nor a hears a down.
    EXPECT_EQ(Press(15, 15), "screen.focus");
    EXPECT_EQ(Release(15, 15), "");
    EXPECT_EQ(Did(manager.OnMouseWheel({15, 15}, 120)), "");
    EXPECT_EQ(Did(manager.OnMouseWheel({55, 15}, -120)), "b1.wheel-120");
}

TEST_F(WidgetTest, HoverIsToldOnlyToTheWidgetsForWhichItChanges) {
    EXPECT_EQ(Move(15, 15), "a1.hover a.within screen.within");
    EXPECT_EQ(Move(16, 16), "");
    // The screen is silent here, because it has a hovered descendant both before and after.
    EXPECT_EQ(Move(55, 15), "a1.unhover a.without b1.hover b.within");
    EXPECT_EQ(Move(75, 35), "b1.unhover b.without b.hover");
    EXPECT_EQ(Move(500, 500), "b.unhover screen.without");
    EXPECT_EQ(manager.GetHoverFrame(), nullptr);
}

TEST_F(WidgetTest, ACaptureGetsThePointerInItsParentsSpaceUntilTheRelease) {
    Move(15, 15);
    EXPECT_EQ(Press(15, 15), "a1.down");
    // 15 less the offsets 10 of a and 2 of a1 gives 3, in a1's own space. The drag below is told
    // in a's space, so 55,15 becomes 45,5.
    EXPECT_EQ(manager.GetCapture().pressPoint, (math::Vector3{3, 3, 0}));
    EXPECT_EQ(Drag(55, 15), "a1.drag45,5 a1.unhover a.without screen.without");
    EXPECT_EQ(Press(55, 15), "");
    // The release ends the capture without an up for a1, and b1 under the pointer gets its hover
    // only now.
    EXPECT_EQ(Release(55, 15), "b1.hover b.within screen.within");
    EXPECT_FALSE(a1->HasCapture());
}

TEST_F(WidgetTest, ACaptureInTheLayersOwnSpaceStillKeepsHover) {
    Move(13, 13);
    Did(manager.BeginCapture({a1.get(), a1->GetLayer(), {}, false}));
    // 13 less 10 and 2 is 1. Taken for a point in a's space, 1,1 would miss a1, which starts at
    // 2,2 there, and an unhover would follow.
    EXPECT_EQ(Drag(13, 13), "a1.drag1,1");
}

TEST_F(WidgetTest, KeysGoToTheFocusWidgetOfTheFocusFrame) {
    screen.SetFocusWidget(&b1);
    EXPECT_EQ(Did(manager.OnKeyDown(input::KeyCode::A)), "b1.key");
    EXPECT_EQ(Did(manager.OnKeyUp(input::KeyCode::A)), "b1.keyup");
    Did(screen.RemoveChild(b));
    EXPECT_EQ(Did(manager.OnChar(u'a')), "screen.char");
    Press(500, 500);
    EXPECT_EQ(Did(manager.OnChar(u'a')), "");
}

TEST_F(WidgetTest, ADyingAncestorTakesHoverFocusAndCaptureFromItsSubtree) {
    Move(15, 15);
    Press(15, 15);
    screen.SetFocusWidget(a1.get());
    a.reset();
    EXPECT_EQ(screen.GetFocusWidget(), &screen);
    EXPECT_FALSE(a1->HasHover() || a1->HasCapture() || screen.HasDescendantHover());
    a1.reset();
    // The text since the press is compared whole, so this also shows that neither deletion noted
    // anything.
    EXPECT_EQ(Drag(55, 15), "b1.hover b.within screen.within");
}

TEST_F(WidgetTest, ACaptureEndsWithItsLayer) {
    Press(15, 15);
    // The new layer does not catch the point, so the release falls to a.
    a1->CreateLayer();
    EXPECT_EQ(Release(15, 15), "a.up");
    EXPECT_FALSE(a1->HasCapture());
}

TEST_F(WidgetTest, AnUpdateGoesOnPastWidgetsThatItsHandlersDelete) {
    // Here a1 deletes itself and its parent from within its own handler, while the update is under
    // way.
    journal.On("a1.update", [&] {
        a1.reset();
        a.reset();
    });
    EXPECT_EQ(Update(), "screen.update a.update a1.update b.update b1.update");
}

TEST_F(WidgetTest, ClearingDeletesTheSubtreeOnlyWhenAsked) {
    const base::WatchPtr<Widget> child(new Widget);
    const base::WatchPtr<Widget> grandchild(new Widget);
    Widget root;
    Did(child->AddChild(*grandchild));
    Did(root.AddChild(*child));
    root.Clear(Disposal::Keep, Recursion::None);
    EXPECT_TRUE(root.GetChildren().Items().empty());
    EXPECT_EQ(grandchild->GetParentWidget(), child.Get());

    Did(root.AddChild(*child));
    root.Clear(Disposal::Delete, Recursion::Subtree);
    EXPECT_FALSE(child || grandchild);
}

TEST_F(WidgetTest, DeletingTheLayersUnderAFrameLeavesTheRootLayersOfItsWidgetsToThem) {
    const base::WatchPtr<layer::Layer> decoration(new layer::Layer);
    screen.GetLayer()->AddChild(*decoration);
    // A root that is lent, as by a widget that is its own layer, belongs to the lender.
    layer::Layer lent;
    Probe c(journal, "c", {});
    c.SetLayer(&lent);
    Did(screen.AddChild(c));
    const base::WatchPtr<layer::Layer> aRoot(a->GetLayer());
    const base::WatchPtr<layer::Layer> a1Root(a1->GetLayer());
    screen.GetLayer()->DeleteChildren(layer::Recursion::Subtree);
    EXPECT_FALSE(decoration);
    EXPECT_TRUE(screen.GetLayer()->GetChildLayers().empty());
    ASSERT_TRUE(aRoot && a1Root);
    EXPECT_EQ(a1Root->GetParent(), aRoot.Get());
    EXPECT_EQ(lent.GetParent(), nullptr);

    a.reset();
    EXPECT_FALSE(aRoot);
}

TEST_F(WidgetTest, ATrapFocusesItsFrameAndHidesWhatIsBehindIt) {
    TrapHitTestListener trap(&screen);
    b1.GetLayer()->SetHitTestListener(&trap);
    Move(75, 35);
    Did(manager.SetFocusFrame(nullptr));
    // The trap has taken b1's place as listener, and neither b1 nor the panel b behind it gets the
    // hover.
    EXPECT_EQ(Move(55, 15), "b.unhover screen.without");
    EXPECT_EQ(Press(55, 15), "screen.focus");
}

TEST(WidgetTypeIdTest, AnIdIsOfItsOwnKindAndItsAncestorsOnly) {
    WidgetTypeId root;
    WidgetTypeId first = WidgetTypeId::Derive(root);
    WidgetTypeId second = WidgetTypeId::Derive(root);
    WidgetTypeId level2 = WidgetTypeId::Derive(second);
    WidgetTypeId level3 = WidgetTypeId::Derive(level2);
    WidgetTypeId level4 = WidgetTypeId::Derive(level3);
    // The value agrees with one byte for each generation, lowest first: 02 for the second child of
    // root, then 01 three times. A fifth generation finds no room and gets 0.
    EXPECT_EQ(level4.GetValue(), 0x01010102U);
    EXPECT_EQ(WidgetTypeId::Derive(level4).GetValue(), 0U);
    EXPECT_TRUE(level4.IsKindOf(root) && level4.IsKindOf(second) && level4.IsKindOf(level4));
    EXPECT_FALSE(level4.IsKindOf(first) || second.IsKindOf(level2) || level4.IsKindOf(WidgetTypeId::Derive(level3)));

    EXPECT_TRUE(Dialog().GetTypeId().IsKindOf(Frame::ClassTypeId()));
    EXPECT_FALSE(Slider().GetTypeId().IsKindOf(Button::ClassTypeId()));
}

} // namespace
} // namespace widget
