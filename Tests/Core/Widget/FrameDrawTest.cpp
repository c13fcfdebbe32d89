/*
 * These tests draw a frame manager into a test renderer and read from the journal which drawing
 * hooks ran, and in what order. A Painter listens to a widget and notes the calls before and after
 * its layer is drawn. The first test covers the order of frames and cursor, the second the
 * lifetime of hooks on a layer that the widget does not own.
 */
#include "Tests/Core/Widget/Probes.h"
#include "Tests/Support/TestRenderer.h"

namespace widget {
namespace {

class Painter : public WidgetListener {
public:
    Painter(Journal& journal, std::string name) : mJournal(journal), mName(std::move(name)) {}

    LFResultEnum PreDraw(render::Graphics& /*graphics*/, layer::Layer& /*layer*/) override {
        return mJournal.Note(mName, "pre");
    }
    LFResultEnum PostDraw(render::Graphics& /*graphics*/, layer::Layer& /*layer*/) override {
        return mJournal.Note(mName, "post");
    }

private:
    Journal& mJournal;
    std::string mName;
};

class FrameDrawTest : public ManagerTest {
protected:
    // Returns only the hooks of this drawing, since taking the journal empties it. Earlier entries
    // would otherwise mix in.
    std::string Draw() {
        renderer.Record([&](render::Graphics& graphics) { EXPECT_EQ(manager.Draw(graphics), kOk); });
        return journal.Take();
    }

    test::TestRenderer renderer;
};

TEST_F(FrameDrawTest, FramesAreDrawnBottomFirstAndTheCursorLast) {
    // Declared before the widgets, so the listeners outlive everything that points to them.
    Painter painters[] = {{journal, "cursor"}, {journal, "modal"}, {journal, "screen"}};
    CursorWidget cursor;
    Frame modal;
    Frame screen;
    cursor.CreateLayer();
    cursor.SetListener(&painters[0], DrawHooks::On);
    modal.SetListener(&painters[1], DrawHooks::On);
    screen.SetListener(&painters[2], DrawHooks::On);
    manager.SetCursorWidget(&cursor);
    // The modal frame is added first and still drawn above the screen: the mode decides before the
    // order of arrival.
    Add(modal, FrameMode::Modal);
    Add(screen);
    EXPECT_EQ(Draw(), "screen.pre screen.post modal.pre modal.post cursor.pre cursor.post");
}

TEST_F(FrameDrawTest, HooksOnABorrowedLayerEndWithTheirListenerOrWidget) {
    Frame screen;
    layer::Layer shared;
    // The layer hangs in the screen's layer tree, so it is drawn whether or not the widget still
    // exists. The widget itself belongs to no frame.
    screen.GetLayer()->AddChild(shared);
    Add(screen);
    auto widget = std::make_unique<Widget>();
    auto painter = std::make_unique<Painter>(journal, "widget");
    widget->SetListener(painter.get());
    // Hooks can be requested with the layer, as here, or with the listener, as further down. Both
    // ways must end cleanly.
    widget->SetLayer(&shared, DrawHooks::On);
    EXPECT_EQ(Draw(), "widget.pre widget.post");
    painter.reset();
    EXPECT_EQ(Draw(), "");

    painter = std::make_unique<Painter>(journal, "widget");
    widget->SetListener(painter.get(), DrawHooks::On);
    // This time the listener survives and the widget goes. A hook left on the shared layer would
    // still be called by the next drawing.
    widget.reset();
    EXPECT_EQ(Draw(), "");
}

} // namespace
} // namespace widget
