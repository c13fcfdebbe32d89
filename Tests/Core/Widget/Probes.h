/*
 * Widgets, frames and buttons that write the events they are told of into one shared journal, so
 * that a test can compare the exact order of events with a string. A step of the fixture calls the
 * frame manager, the handlers that this sets off note a name and an event, and the step returns
 * the collected text and empties it. The journal can also make one chosen entry fail, or run an
 * action inside a handler. The probes hold the journal by reference, so it must outlive them.
 */
#pragma once

#include "Core/Widget/ButtonMediator.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/FrameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace widget {

constexpr LFResultEnum kOk = LFResultEnum::Ok;
constexpr LFResultEnum kFailure = LFResultEnum::Failure;
constexpr input::MouseButton kLeft = input::MouseButton::Left;

/// Collects "name.event" for all that the probes are told.
class Journal {
public:
    /// `reaction` runs inside the handler, and may delete the probe.
    LFResultEnum Note(const std::string& name, const std::string& event) {
        // Built before the reaction runs, because name refers to a member of the probe, which the
        // reaction may delete.
        const std::string entry = name + "." + event;
        mText += (mText.empty() ? "" : " ") + entry;
        const bool fails = entry == failingEntry;
        if (reaction) {
            reaction(entry);
        }
        return ResultOf(!fails);
    }

    // Replaces any earlier reaction, so one action is in force at a time. It runs again whenever
    // the same entry is noted.
    void On(const std::string& entry, const std::function<void()>& action) {
        reaction = [entry, action](const std::string& noted) {
            if (noted == entry) {
                action();
            }
        };
    }

    // Leaves the text empty, so that the next step sees only its own entries.
    std::string Take() { return std::exchange(mText, {}); }

    std::function<void(const std::string&)> reaction;
    std::string failingEntry;

private:
    std::string mText;
};

/// Makes a class with both listener parts tell the journal of its events, after their usual handling.
template <class Base>
class Journalled : public Base {
public:
    Journalled(Journal& journal, std::string name) : mJournal(journal), mName(std::move(name)) {}

    LFResultEnum Update(float /*dt*/) override { return Note("update"); }
    LFResultEnum OnAttachedToFrame() override { return Note("attached"); }
    LFResultEnum OnDetachedFromFrame() override { return Note("detached"); }
    LFResultEnum OnAddedToManager() override { return Note("added"); }
    LFResultEnum OnRemovedFromManager() override { return Note("removed"); }
    // The words keep two things apart: hover is the widget's own, within is that of a widget below
    // it.
    LFResultEnum OnHoverChanged(bool hover) override { return Note(hover ? "hover" : "unhover"); }
    LFResultEnum OnDescendantHoverChanged(bool hover) override { return Note(hover ? "within" : "without"); }
    LFResultEnum OnDisabledChanged(bool disabled) override { return Note(disabled ? "disabled" : "enabled"); }
    LFResultEnum OnKeyDown(input::KeyCode /*key*/) override { return Note("key"); }
    LFResultEnum OnKeyUp(input::KeyCode /*key*/) override { return Note("keyup"); }
    LFResultEnum OnChar(char16_t /*character*/) override { return Note("char"); }

    LFResultEnum OnCaptureMouseDrag(const MouseCapture& capture, const math::Vector3& point) override {
        // The note may run a reaction that deletes this widget. The watch pointer then tests
        // false, and Base is left alone.
        const base::WatchPtr<Widget> self(this);
        LF_TRY(Note("drag" + std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y))));
        return self ? Base::OnCaptureMouseDrag(capture, point) : kOk;
    }

protected:
    LFResultEnum OnWidgetMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) override {
        return Note("down");
    }
    LFResultEnum OnWidgetMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) override {
        return Note("up");
    }
    LFResultEnum OnWidgetWheel(const math::Vector3& /*point*/, int delta) override {
        return Note("wheel" + std::to_string(delta));
    }

    // By the time this returns the probe may be gone, so a caller must not touch a member
    // afterwards without checking.
    LFResultEnum Note(const std::string& event) { return mJournal.Note(mName, event); }

private:
    Journal& mJournal;
    std::string mName;
};

struct ListeningWidget : Widget, WidgetListener, WidgetHitTestListener {};

/// Gives the widget a root layer of that size at that position.
inline void GiveRect(Widget& widget, layer::HitTestListener& listener, const math::Rect& rect) {
    // The rectangle starts at 0,0 and the position carries the offset, so points in the layer
    // count from the widget's own corner. For a probe at 10,10 the point 15,15 becomes 5,5.
    widget.SetLayer(std::make_unique<layer::RectHitLayer>(math::Rect{0, 0, rect.width, rect.height}));
    widget.GetLayer()->SetPosition({rect.x, rect.y, 0});
    widget.GetLayer()->SetHitTestListener(&listener);
}

class Probe : public Journalled<ListeningWidget> {
public:
    Probe(Journal& journal, std::string name, const math::Rect& rect) : Journalled(journal, std::move(name)) {
        SetListener(this);
        SetWidget(this);
        GiveRect(*this, *this, rect);
    }
};

class ProbeFrame : public Journalled<ListeningFrame> {
public:
    ProbeFrame(Journal& journal, std::string name, const math::Rect& rect = {0, 0, 100, 100})
        : Journalled(journal, std::move(name)) {
        SetRect(rect);
    }

protected:
    LFResultEnum OnFocus() override { return Note("focus"); }
    LFResultEnum OnLostFocus() override { return Note("blur"); }
};

/// Its own mediator and listener, like the game's buttons.
class ProbeButton : public Button, public ButtonMediator, public ButtonListener {
public:
    ProbeButton(Journal& journal, const math::Rect& rect) : mJournal(journal) {
        EXPECT_EQ(Attach(*this), kOk);
        GiveRect(*this, *this, rect);
        SetButtonListener(this);
    }

    LFResultEnum SetVisualState(ButtonState state) override {
        // Indexed by the enum's value, so the order here must follow that of ButtonState.
        const char* const names[] = {"normal", "hover", "pressed"};
        return mJournal.Note("button", names[static_cast<int>(state)]);
    }
    LFResultEnum OnClick(Button& /*button*/) override { return mJournal.Note("button", "click"); }

private:
    Journal& mJournal;
};

/// A manager, and steps that expect success and give what the journal has collected.
class ManagerTest : public testing::Test {
protected:
    // An action may refer to locals of a test that has ended, while the probes are yet to be
    // destroyed and might still note something.
    void TearDown() override { journal.reaction = nullptr; }

    // The step has already run as the argument, so the text holds all that it noted, after
    // whatever was left untaken before it.
    std::string Did(LFResultEnum result) {
        EXPECT_EQ(result, kOk);
        return journal.Take();
    }

    std::string Add(Frame& frame, FrameMode mode = FrameMode::Screen, Focus focus = Focus::Leave) {
        return Did(manager.AddFrame(frame, mode, focus, When::Now));
    }
    std::string Move(float x, float y) { return Did(manager.OnMouseMove({x, y})); }
    std::string Drag(float x, float y) { return Did(manager.OnMouseDrag({x, y})); }
    std::string Press(float x, float y) { return Did(manager.OnMouseDown({x, y}, kLeft)); }
    std::string Release(float x, float y) { return Did(manager.OnMouseUp({x, y}, kLeft)); }
    std::string Update(float dt = 0.0f) { return Did(manager.Update(dt)); }

    // Declared before the manager, and so destroyed after it.
    Journal journal;
    FrameManager manager;
};

} // namespace widget
