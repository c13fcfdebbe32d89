/*
 * These tests send mouse input to a button and values to a slider, and compare what the controls
 * report with an expected line of journal entries. Probe controls write each state change and
 * callback to a journal, so one string shows both what happened and in which order. The button is
 * driven through the frame manager, while the slider is called directly. Making a journal entry
 * fail shows what a control keeps when a handler refuses.
 */
#include "Core/Widget/Slider.h"
#include "Tests/Core/Widget/Probes.h"

namespace widget {
namespace {

// Every test begins with the pointer over the button and the button in its hover state. The frame
// is declared first, so the button is destroyed while its frame still exists.
class ButtonTest : public ManagerTest {
public:
    // Public because the test bodies are in derived classes, where the address of a protected
    // member may not be taken through ButtonTest.
    LFResultEnum OnDelegate(Button& /*button*/) { return journal.Note("delegate", "click"); }

protected:
    void SetUp() override {
        Did(frame.AddChild(*button));
        Add(frame);
        EXPECT_EQ(Move(15, 15), "button.hover");
    }

    Frame frame;
    std::unique_ptr<ProbeButton> button = std::make_unique<ProbeButton>(journal, math::Rect{10, 10, 20, 20});
};

// Dragging off a held button releases it only in looks; dragging back presses it again. On release
// the new state is shown first, then the delegate runs, then the button's own click. A release
// elsewhere gives no click.
TEST_F(ButtonTest, OnlyAReleaseOverTheButtonClicks) {
    button->SetClickDelegate(base::MakeDelegate(this, &ButtonTest::OnDelegate));
    EXPECT_EQ(Press(15, 15), "button.pressed");
    EXPECT_EQ(Drag(50, 50), "button.normal");
    EXPECT_EQ(Drag(15, 15), "button.pressed");
    EXPECT_EQ(Release(15, 15), "button.hover delegate.click button.click");

    Press(15, 15);
    EXPECT_EQ(Release(50, 50), "button.normal");
}

TEST_F(ButtonTest, ADisabledButtonLooksNormalAndDoesNotClickEvenIfPressedBefore) {
    EXPECT_EQ(Did(button->SetDisabled(true)), "button.normal");
    // The button is already disabled by itself, so its frame's changes show nothing. It lights up
    // again only when its own flag is cleared, as the pointer has not moved.
    EXPECT_EQ(Did(frame.SetDisabled(true)), "");
    EXPECT_EQ(Did(frame.SetDisabled(false)), "");
    EXPECT_EQ(Did(button->SetDisabled(false)), "button.hover");

    Press(15, 15);
    // Disabling an ancestor also cancels the press, so the release that follows does not click.
    EXPECT_EQ(Did(frame.SetDisabled(true)), "button.normal");
    EXPECT_EQ(Release(15, 15), "");
}

TEST_F(ButtonTest, AButtonWhoseFrameIsRemovedDoesNotComeBackLit) {
    Press(15, 15);
    Did(manager.RemoveFrame(frame, Disposal::Keep, When::Now));
    EXPECT_EQ(button->GetVisualState(), ButtonState::Normal);
}

// The pressed look is refused, so the button keeps Hover and the caller gets the failure.
TEST_F(ButtonTest, AStateThatCannotBeShownIsNotStored) {
    journal.failingEntry = "button.pressed";
    EXPECT_EQ(manager.OnMouseDown({15, 15}, kLeft), kFailure);
    EXPECT_EQ(button->GetVisualState(), ButtonState::Hover);
}

TEST_F(ButtonTest, AClickMayDeleteTheButton) {
    button->SetClickDelegate(base::MakeDelegate(this, &ButtonTest::OnDelegate));
    journal.On("delegate.click", [&] { button.reset(); });
    Press(15, 15);
    // The delegate has deleted the button, so the entry "button.click" must not follow, and the
    // next move finds nothing at that place.
    EXPECT_EQ(Release(15, 15), "button.hover delegate.click");
    EXPECT_EQ(Move(16, 16), "");
}

TEST_F(ButtonTest, AnAdoptedMediatorServesTheButtonAndDiesWithIt) {
    auto plain = std::make_unique<Button>();
    auto mediator = std::make_unique<ButtonMediator>();
    // The watch pointer and the rectangle are set up before the move below, which empties the
    // unique pointer.
    const base::WatchPtr<WidgetListener> watched(mediator.get());
    GiveRect(*plain, *mediator, {50, 50, 10, 10});
    Did(plain->AdoptMediator(std::move(mediator)));
    Did(frame.AddChild(*plain));
    Press(55, 55);
    EXPECT_EQ(plain->GetVisualState(), ButtonState::Pressed);
    plain.reset();
    EXPECT_FALSE(watched);
}

// The delegates are bound to this object's address, so it must stay where it was built.
class ProbeSlider : public Slider {
public:
    ProbeSlider() {
        SetValueChosenDelegate(base::MakeDelegate(this, &ProbeSlider::Chosen));
        SetValueChangingDelegate(base::MakeDelegate(this, &ProbeSlider::Changing));
    }

    Journal journal;

private:
    LFResultEnum Chosen(Slider& /*slider*/, float value) { return Note("chosen", value); }
    LFResultEnum Changing(Slider& /*slider*/, float value) { return Note("changing", value); }
    LFResultEnum OnValueChanged() override { return Note("shown", GetValue()); }
    LFResultEnum Note(const char* name, float value) {
        // Values are journaled in tenths, so 0.3 is written as "3" and float rounding cannot
        // disturb the text.
        return journal.Note(name, std::to_string(std::lround(value * 10)));
    }
};

// Setting only shows the value, changing only reports it, and committing reports before it shows.
// That order lets the delegate refuse: after "chosen.4" fails, nothing is shown and the value
// stays 0.3.
TEST(SliderTest, AValueIsReportedBeforeItIsStoredAndShown) {
    ProbeSlider slider;
    EXPECT_EQ(slider.SetValue(0.1f, Notify::Yes), kOk);
    EXPECT_EQ(slider.ChangeValue(0.2f, Notify::No), kOk);
    EXPECT_EQ(slider.CommitValue(0.3f, Notify::Yes), kOk);
    slider.journal.failingEntry = "chosen.4";
    EXPECT_EQ(slider.CommitValue(0.4f, Notify::Yes), kFailure);
    EXPECT_EQ(slider.journal.Take(), "shown.1 changing.2 chosen.3 shown.3 chosen.4");
    EXPECT_EQ(slider.GetValue(), 0.3f);

    SliderListener listener;
    slider.SetSliderListener(&listener);
    // With a listener set and Notify::No, the commit reaches neither the probe's delegates nor
    // OnValueChanged.
    EXPECT_EQ(slider.CommitValue(0.4f, Notify::No), kOk);
    EXPECT_EQ(slider.journal.Take(), "");
}

} // namespace
} // namespace widget
