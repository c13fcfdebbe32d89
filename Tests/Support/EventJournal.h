/*
 * Overrides the mouse, key, character and touch handlers of a listener so that each turns its
 * event into one line and passes it to Note. The handlers share Tell, which joins an event name
 * with its details, each made into text by an overload of Word. A derived class supplies Note and
 * decides what becomes of the lines.
 */
#pragma once

#include "Core/Base/StringUtils.h"
#include "Core/Input/InputListener.h"

#include <cmath>
#include <string>

namespace test {

/// Makes an input listener put each event into words, such as "down 10,20 1" or "char a", and do nothing else with it.
template <typename Listener>
class EventJournal : public Listener {
public:
    using Listener::Listener;

    // Called from within the handler, once for each event, with the finished line.
    virtual void Note(const std::string& line) = 0;

protected:
    using Point = math::Vector2;

    LFResultEnum MouseDown(Point at, input::MouseButton button) override { return Tell("down", at, button); }
    LFResultEnum MouseUp(Point at, input::MouseButton button) override { return Tell("up", at, button); }
    LFResultEnum DoubleClick(Point at, input::MouseButton button) override { return Tell("double", at, button); }
    LFResultEnum MouseMove(Point at) override { return Tell("move", at); }
    LFResultEnum MouseDrag(Point at) override { return Tell("drag", at); }
    LFResultEnum Wheel(Point at, int delta) override { return Tell("wheel", at, delta); }
    LFResultEnum MouseLeave(Point at) override { return Tell("leave", at); }
    LFResultEnum KeyDown(input::KeyCode key) override { return Tell("key", key); }
    LFResultEnum KeyUp(input::KeyCode key) override { return Tell("keyup", key); }
    LFResultEnum Char(char16_t character) override { return Tell("char", character); }
    // The four touch handlers write the same word, so a journal shows neither the phase nor the
    // place of a touch.
    LFResultEnum TouchBegin(const input::TouchEvent& /*touch*/) override { return Tell("touch"); }
    LFResultEnum TouchMove(const input::TouchEvent& /*touch*/) override { return Tell("touch"); }
    LFResultEnum TouchEnd(const input::TouchEvent& /*touch*/) override { return Tell("touch"); }
    LFResultEnum TouchCancel(const input::TouchEvent& /*touch*/) override { return Tell("touch"); }

private:
    static std::string Word(Point at) {
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    }
    // For a char16_t this overload wins over the one for numbers, which would write 97 for the
    // letter a.
    static std::string Word(char16_t character) { return base::WideToString({&character, 1}); }
    static std::string Word(auto number) { return std::to_string(static_cast<int>(number)); }

    // Appends the details from left to right, each after a space: "wheel" at (10.4, 19.6) with a
    // delta of 2 becomes "wheel 10,20 2".
    LFResultEnum Tell(std::string line, auto... details) {
        ((line += " " + Word(details)), ...);
        Note(line);
        return LFResultEnum::Ok;
    }
};

} // namespace test
