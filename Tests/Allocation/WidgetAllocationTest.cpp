/*
 * Sends a picture button inside a dialog one round of mouse events and an update, and checks that
 * not one of them allocates, with no warm-up beforehand. The button is its own mediator, so a
 * click comes back to it and is counted.
 */
#include "Core/Layer/ImageLayer.h"
#include "Core/Widget/ButtonMediator.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/ListeningFrame.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Support/TestRenderer.h"

namespace widget {
namespace {

struct CountingButton : Button, ButtonMediator {
    LFResultEnum Click() override {
        ++clicks;
        return LFResultEnum::Ok;
    }

    int clicks = 0;
};

TEST(WidgetAllocationTest, HoveringClickingAndUpdatingAllocateNothingFromTheFirstEventOn) {
    const test::TestRenderer renderer;
    const render::Image picture = renderer.MakeImage(test::Picture(20, 20));
    FrameManager manager;
    ListeningFrame screen;
    CountingButton button;
    screen.SetRect({0, 0, 100, 100});
    ASSERT_EQ(button.Attach(button), LFResultEnum::Ok);
    button.SetLayer(std::make_unique<layer::ImageLayer>(&picture));
    button.GetLayer()->SetHitTestListener(&button);
    ASSERT_EQ(screen.AddChild(button), LFResultEnum::Ok);
    ASSERT_EQ(manager.ShowDialog(screen, When::Now), LFResultEnum::Ok);

    const std::size_t before = test::AllocationCount();
    // The braced list runs every call from left to right before the loop body starts, so the
    // events arrive in this order. The press at (5, 5) is dragged off the 20 by 20 picture to
    // (500, 5) and released back on it, which still counts as one click.
    for (const LFResultEnum result :
         {manager.OnMouseMove({50, 50}), manager.OnMouseMove({5, 5}), manager.OnMouseWheel({5, 5}, 120),
          manager.OnMouseDown({5, 5}, input::MouseButton::Left), manager.OnMouseDrag({500, 5}), manager.Update(0.1f),
          manager.OnMouseUp({5, 5}, input::MouseButton::Left)}) {
        EXPECT_EQ(result, LFResultEnum::Ok);
    }
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_EQ(button.clicks, 1);
}

} // namespace
} // namespace widget
