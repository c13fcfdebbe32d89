// Random input on a world whose handlers themselves add, remove and delete widgets and frames at random. The sanitizers
// find what dangles; the checks here find hover, focus, capture and disabling that have fallen out of step.

#include "Tests/Core/Widget/Probes.h"

#include <algorithm>
#include <array>
#include <random>

namespace widget {
namespace {

// Owns a small world of widgets and frames and performs one random action on it per step. The
// handlers of that world call back into Meddle, so changes happen in the middle of the manager's
// own work. Check then compares the state kept by widgets, frames and manager.
class Monkey {
public:
    Monkey(unsigned seed, bool handlersFail) : mRandom(seed), mHandlersFail(handlersFail) {
        // A quarter of the journal entries trigger another change. That change writes entries
        // itself, so the depth is limited; otherwise a chain of reactions could nest without end.
        mJournal.reaction = [this](const std::string& /*entry*/) {
            if (mDepth < kMaxDepth && Below(4) == 0) {
                ++mDepth;
                Meddle();
                --mDepth;
            }
        };
    }

    // Destroying widgets and frames may still write entries. Without this, the reaction would use
    // members that are already gone.
    ~Monkey() { mJournal.reaction = nullptr; }

    void Step() {
        constexpr std::array kFailing = {"w.hover", "w.unhover", "w.added", "w.removed", "w.disabled",
                                         "w.down",  "f.blur",    "f.added", "f.removed", "button.pressed"};
        // Picks a new event to fail in each step, so that failures strike at different places.
        mJournal.failingEntry = mHandlersFail ? kFailing.at(Below(kFailing.size())) : "";
        // A third of the steps change the world directly; the others send input or an update.
        if (Below(3) == 0) {
            Meddle();
        } else {
            IgnoreResult(SendInput());
        }
        // Empties the journal, which would otherwise grow over thousands of steps.
        mJournal.Take();
        // Counts the steps that end with a captured mouse, as evidence that input really reaches
        // the widgets.
        mCapturedSteps += mManager.GetCapture().widget ? 1 : 0;
    }

    void Check() const {
        for (const Frame* frame : mManager.GetFrames()) {
            ASSERT_EQ(frame->GetManager(), &mManager);
            ASSERT_TRUE(frame->Contains(frame->GetFocusWidget()));
            // At most one frame can have the focus, the one that the manager names.
            ASSERT_TRUE(!frame->IsFocused() || frame == mManager.GetFocusFrame());
            // A failing handler may interrupt a change of hover halfway, so hover is compared only
            // in runs without failures.
            ASSERT_TRUE(mHandlersFail || frame->GetHoverWidget() == nullptr || frame == mManager.GetHoverFrame());
        }
        ASSERT_TRUE(std::is_sorted(mManager.GetFrames().begin(), mManager.GetFrames().end(),
                                   [](const Frame* a, const Frame* b) { return a->GetMode() < b->GetMode(); }));
        for (const auto& widget : mWidgets) {
            if (widget) {
                // A fatal assertion inside only leaves CheckWidget. The test notices it through
                // ASSERT_NO_FATAL_FAILURE around Check.
                CheckWidget(*widget);
            }
        }
    }

    int GetCapturedSteps() const { return mCapturedSteps; }

private:
    static constexpr int kMaxDepth = 3;

    // The generator's sequence is fixed by the standard, so a seed repeats the same run. The count
    // must not be zero.
    std::size_t Below(std::size_t count) { return mRandom() % count; }
    float Coordinate(std::size_t limit) { return static_cast<float>(Below(limit)); }
    // Origins below 20 and sides of 60 make any two rectangles overlap, so widgets compete for the
    // same points, while points go up to 109 and can miss them.
    math::Rect AnyRect() { return {Coordinate(20), Coordinate(20), 60, 60}; }

    void CheckWidget(const Widget& widget) const {
        const Widget* parent = widget.GetParentWidget();
        // A widget must agree with its parent about the frame, and without a parent it has none.
        ASSERT_EQ(widget.GetFrame(), parent != nullptr ? parent->GetFrame() : nullptr);
        ASSERT_EQ(widget.HasCapture(), &widget == mManager.GetCapture().widget.Get());
        ASSERT_TRUE(!widget.HasCapture() || widget.GetManager() == &mManager);
        if (!mHandlersFail) {
            const Widget* hover = widget.GetFrame() != nullptr ? widget.GetFrame()->GetHoverWidget() : nullptr;
            ASSERT_EQ(widget.HasHover(), hover == &widget);
            // The widget itself is excluded first, since its own hover is not that of a
            // descendant.
            ASSERT_EQ(widget.HasDescendantHover(), hover != &widget && widget.Contains(hover));
            ASSERT_TRUE(parent == nullptr || !parent->IsDisabled() || widget.IsDisabled());
        }
    }

    LFResultEnum SendInput() {
        const math::Vector2 point = {Coordinate(110), Coordinate(110)};
        switch (Below(7)) {
        case 0:
            return mManager.OnMouseDown(point, kLeft);
        case 1:
            return mManager.OnMouseUp(point, kLeft);
        case 2:
            return mManager.OnMouseMove(point);
        case 3:
            return mManager.OnMouseDrag(point);
        case 4:
            return mManager.OnMouseWheel(point, 1);
        case 5:
            return mManager.OnKeyDown(input::KeyCode::A);
        default:
            // Also carries out the deferred changes, which would otherwise only pile up.
            return mManager.Update(0.01f);
        }
    }

    void Meddle() {
        if (Below(4) == 0) {
            IgnoreResult(MeddleWithFrame(mFrames.at(Below(mFrames.size()))));
        } else {
            IgnoreResult(MeddleWithWidget(mWidgets.at(Below(mWidgets.size()))));
        }
    }

    // Watches one frame whoever owns it. The watch pointer empties when the frame dies, and the
    // slot can then be filled again.
    struct FrameSlot {
        base::WatchPtr<Frame> frame;
        std::unique_ptr<Frame> kept; ///< Empty for a frame that the manager owns.
    };

    LFResultEnum MeddleWithFrame(FrameSlot& slot) {
        const When when = Below(2) == 0 ? When::Now : When::Deferred;
        const auto mode = static_cast<FrameMode>(Below(3));
        const Disposal disposal = Below(2) == 0 ? Disposal::Keep : Disposal::Delete;
        if (!slot.frame) {
            slot.kept = std::make_unique<ProbeFrame>(mJournal, "f", AnyRect());
            slot.frame = slot.kept.get();
            // Half of the new frames go to the manager, which leaves kept empty. The others stay
            // here and join in a later call, if they live that long.
            return Below(2) == 0 ? mManager.AddFrame(std::move(slot.kept), mode, Focus::Take, when) : kOk;
        }
        switch (Below(12)) {
        case 0:
            // Deletes the frame even while it is shown or queued. For a frame owned by the manager
            // this does nothing.
            slot.kept.reset();
            return kOk;
        case 1:
        case 2:
            return mManager.RemoveFrame(*slot.frame, disposal, when);
        case 3:
            // Removing everything is rare, 1 in 96 calls for a live frame, so that the world has
            // time to fill up.
            return Below(8) == 0 ? mManager.RemoveAllFrames(disposal) : slot.frame->TakeFocus();
        case 4:
            // Disables in one case of four and enables in the rest, so most of the world keeps
            // reacting to input.
            return slot.frame->SetDisabled(Below(4) == 0);
        default:
            return mManager.AddFrame(*slot.frame, mode, Focus::Take, when);
        }
    }

    LFResultEnum MeddleWithWidget(std::unique_ptr<Widget>& widget) {
        if (!widget) {
            widget = MakeWidget();
        }
        Widget* parent = widget->GetParentWidget();
        switch (Below(12)) {
        case 0:
            // The slot reads as empty before the destructor runs, so a handler called from there
            // cannot reach the dying widget through it.
            widget.reset();
            return kOk;
        case 1:
            return parent != nullptr ? parent->RemoveChild(*widget) : kOk;
        case 2:
            return widget->SetDisabled(Below(4) == 0);
        case 3:
            // Takes the descendants out but keeps them alive, because the slots own the widgets.
            widget->Clear(Disposal::Keep, Recursion::Subtree);
            return kOk;
        case 4:
            if (widget->GetFrame() != nullptr) {
                widget->GetFrame()->SetFocusWidget(widget.get());
            }
            return mManager.ResendMouseMove();
        case 5:
        case 6:
        case 7:
            // May pick an empty slot, the widget itself or one of its own descendants. Meddle
            // ignores the result, so a refusal is fine; a cycle would not be.
            parent = mWidgets.at(Below(mWidgets.size())).get();
            break;
        default:
            parent = mFrames.at(Below(mFrames.size())).frame.Get();
        }
        return parent != nullptr ? parent->AddChild(*widget) : kOk;
    }

    std::unique_ptr<Widget> MakeWidget() {
        if (Below(3) == 0) {
            return std::make_unique<ProbeButton>(mJournal, AnyRect());
        }
        auto probe = std::make_unique<Probe>(mJournal, "w", AnyRect());
        // Half of the probes capture the mouse, which the count of captured steps depends on.
        probe->SetCapturesMouse(Below(2) == 0);
        return probe;
    }

    std::mt19937 mRandom;
    bool mHandlersFail;
    int mDepth = 0;
    int mCapturedSteps = 0;
    // Declared before the widgets, the manager and the frames, so it outlives them all and can
    // take their last entries.
    Journal mJournal;
    std::array<std::unique_ptr<Widget>, 8> mWidgets;
    FrameManager mManager;
    std::array<FrameSlot, 3> mFrames;
};

// Even seeds run with handlers that succeed and get the full set of checks; odd seeds let handlers
// fail and skip the checks on hover and disabling. With 40 seeds of 10,000 steps each, the world
// is checked 400,000 times.
TEST(MonkeyTest, HandlersThatChangeEverythingLeaveNothingDanglingOrOutOfStep) {
    constexpr unsigned kSeeds = 40;
    constexpr int kSteps = 10'000;
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        Monkey monkey(seed, seed % 2 == 1);
        for (int step = 0; step < kSteps; ++step) {
            monkey.Step();
            // Checking after each step stops the run at the first inconsistency, and the seed and
            // step in the message are enough to repeat it.
            ASSERT_NO_FATAL_FAILURE(monkey.Check()) << "seed " << seed << ", step " << step;
        }
        // Guards against a run that passes because nothing ever happened.
        EXPECT_GT(monkey.GetCapturedSteps(), 0) << "the monkey never reached a widget";
    }
}

} // namespace
} // namespace widget
