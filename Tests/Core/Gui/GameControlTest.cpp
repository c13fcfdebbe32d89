#include "Core/Gui/GameControl.h"

#include "Core/Widget/FrameManager.h"
#include "Core/Widget/ListeningFrame.h"
#include "Tests/Support/BlockFont.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace gui {
namespace {

using math::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr LFResultEnum kOk = LFResultEnum::Ok;

struct PressCounter : layer::HitTestListener {
    LFResultEnum OnMouseDown(const Vector3& /*point*/, input::MouseButton /*button*/) override {
        ++presses;
        return kOk;
    }

    int presses = 0;
};

class GameControlTest : public testing::Test {
protected:
    void SetUp() override {
        content.Write("panel/layers.xml", R"(<Layers>
            <Layer name="in" x="10" y="20" width="16" height="16"/>
            <Layer name="ac" x="25" y="45" width="16" height="16"/>
        </Layers>)");
        ASSERT_TRUE(test::Picture(16, 16).SavePng("panel/in.png"));
        ASSERT_TRUE(test::Picture(16, 16).SavePng("panel/ac.png"));
        ASSERT_EQ(manager.AddFrame(frame, widget::FrameMode::Screen, widget::Focus::Leave, widget::When::Now), kOk);
    }

    test::ContentFolder content;
    test::LogCapture log;
    test::TestRenderer renderer;
    test::BlockFont font;
    widget::FrameManager manager;
    widget::ListeningFrame frame;
    PressCounter listener;
};

TEST_F(GameControlTest, LayersKeepTheirLayoutPlaceUnderAMovedParentAndGoWithTheHelper) {
    layer::Layer parent;
    parent.SetPosition({4, 5, 0});
    auto helper = std::make_unique<GameControlHelper>();
    layer::ImageLayer* added = nullptr;
    layer::ImageLayer* inserted = nullptr;
    ASSERT_EQ(helper->Open(u"panel", frame, &listener, &parent), kOk);
    ASSERT_EQ(helper->AddImageLayer(u"in", HitMode::Normal, nullptr, &added), kOk);
    ASSERT_EQ(helper->InsertImageLayer(u"ac", HitMode::Normal, nullptr, &inserted), kOk);
    const layer::TextLayer& caption = helper->AddTextLayer(font.Handle(), u"ab", HitMode::None, added);
    EXPECT_THAT(parent.GetChildLayers(), ElementsAre(inserted, added));
    EXPECT_EQ(added->GetPosition(), (Vector3{6, 15, 0}));
    EXPECT_EQ(caption.GetParent(), added);
    EXPECT_EQ(caption.MeasureBox().min, (Vector3{-7, -5, 0}));

    helper.reset();
    EXPECT_THAT(parent.GetChildLayers(), ElementsAre());
}

TEST_F(GameControlTest, TheHitModeDecidesWhoGetsAPress) {
    GameControlHelper helper;
    ASSERT_EQ(helper.Open(u"panel", frame, &listener), kOk);
    ASSERT_EQ(helper.AddImageLayer(u"in", HitMode::Normal), kOk);
    layer::ImageLayer* ghost = nullptr;
    ASSERT_EQ(helper.AddImageLayer(u"in", HitMode::None, nullptr, &ghost), kOk);
    ghost->SetHitTestListener(nullptr);
    EXPECT_EQ(manager.OnMouseDown({12, 22}, input::MouseButton::Left), kOk);
    EXPECT_EQ(listener.presses, 1);
    EXPECT_FALSE(frame.IsFocused());

    ASSERT_EQ(helper.AddImageLayer(u"in", HitMode::Trap), kOk);
    EXPECT_EQ(manager.OnMouseDown({12, 22}, input::MouseButton::Left), kOk);
    EXPECT_EQ(listener.presses, 1);
    EXPECT_TRUE(frame.IsFocused());
}

TEST_F(GameControlTest, AMissingLayoutOrLayerIsLoggedAndMakesNothing) {
    GameControlHelper helper;
    EXPECT_EQ(helper.Open(u"nowhere", frame, nullptr), LFResultEnum::Failure);
    EXPECT_THAT(log.Text(), HasSubstr("nowhere"));
    ASSERT_EQ(helper.Open(u"panel", frame, nullptr), kOk);
    EXPECT_EQ(helper.AddImageLayer(u"absent", HitMode::Normal), LFResultEnum::Failure);
    EXPECT_THAT(log.Text(), HasSubstr("absent"));
    EXPECT_THAT(frame.GetLayer()->GetChildLayers(), ElementsAre());
}

TEST_F(GameControlTest, AControlSitsInTheMiddleOfItsItems) {
    GameControl control(3);
    ASSERT_EQ(control.Open(u"panel", frame, &listener, &control), kOk);
    EXPECT_EQ(control.LoadItem(0, u""), kOk);
    EXPECT_EQ(control.LoadItem(2, u"in"), kOk);
    EXPECT_EQ(control.LoadItem(1, u"ac"), kOk);
    EXPECT_EQ(control.LoadItem(3, u"ac"), LFResultEnum::Failure);
    control.CenterItems();
    EXPECT_EQ(control.GetItemBounds(), (math::Rect{10, 20, 31, 41}));
    EXPECT_EQ(control.GetPosition(), (Vector3{25, 40, 0}));
    ASSERT_THAT(control.GetChildLayers(), ElementsAre(control.GetItem(1), control.GetItem(2)));
    EXPECT_EQ(control.GetItem(2)->GetPosition(), (Vector3{-15, -20, 0}));
}

TEST_F(GameControlTest, DeletingASubtreeThatHoldsAControlLeavesItsItemsAndLayersToIt) {
    auto root = std::make_unique<layer::Layer>();
    const base::WatchPtr<GameControl> control(new GameControl(2));
    ASSERT_EQ(control->Open(u"panel", frame, &listener, control.Get()), kOk);
    ASSERT_EQ(control->LoadItem(0, u"in"), kOk);
    control->CenterItems();
    root->AddChild(*control);
    layer::ImageLayer* shadow = nullptr;
    ASSERT_EQ(control->InsertImageLayer(u"ac", HitMode::None, root.get(), &shadow), kOk);
    const base::WatchPtr<layer::Layer> item(control->GetItem(0));
    const base::WatchPtr<layer::Layer> caption(&control->AddTextLayer(font.Handle(), u"ab", HitMode::None, item.Get()));
    const base::WatchPtr<layer::Layer> shadowWatch(shadow);
    ASSERT_THAT(root->GetChildLayers(), ElementsAre(shadow, control.Get()));

    root->DeleteChildren(layer::Recursion::Subtree);
    EXPECT_FALSE(control || item || caption || shadowWatch);
    EXPECT_THAT(root->GetChildLayers(), ElementsAre());
    root.reset();
}

} // namespace
} // namespace gui
