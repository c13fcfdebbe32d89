#pragma once

#include "Core/Base/Math/Vector2.h"
#include "Core/Base/Result.h"
#include "Core/Input/KeyCode.h"
#include "Core/Input/MouseButton.h"

namespace input {

struct TouchEvent {
    math::Vector2 position;
    int index = 0; ///< Which of the fingers that are down, the first being 0.
};

/// Receives every input event as it happens. Positions are in game units.
class InputListener {
public:
    virtual ~InputListener() = default;

    virtual LFResultEnum MouseDown(math::Vector2 position, MouseButton button) = 0;
    virtual LFResultEnum MouseUp(math::Vector2 position, MouseButton button) = 0;
    /// Comes in place of the second MouseDown.
    virtual LFResultEnum DoubleClick(math::Vector2 position, MouseButton button) = 0;
    virtual LFResultEnum MouseMove(math::Vector2 position) = 0;
    /// Comes in place of MouseMove while a button is held, unless it went down with a double click.
    virtual LFResultEnum MouseDrag(math::Vector2 position) = 0;
    /// One notch away from the user is 120.
    virtual LFResultEnum Wheel(math::Vector2 position, int delta) = 0;
    virtual LFResultEnum MouseLeave(math::Vector2 position) = 0;

    /// Once per press; auto-repeat repeats only Char.
    virtual LFResultEnum KeyDown(KeyCode key) = 0;
    virtual LFResultEnum KeyUp(KeyCode key) = 0;
    virtual LFResultEnum Char(char16_t character) = 0;

    virtual LFResultEnum TouchBegin(const TouchEvent& touch) = 0;
    virtual LFResultEnum TouchMove(const TouchEvent& touch) = 0;
    virtual LFResultEnum TouchEnd(const TouchEvent& touch) = 0;
    virtual LFResultEnum TouchCancel(const TouchEvent& touch) = 0;
};

} // namespace input
