#pragma once

#include "Platform/Win32/Message.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::win32 {

/// The messages that wait for the window. The update loop takes only two a frame, so the queue keeps itself short:
/// a mouse move replaces the one right before it, and the timer speaks only when nothing else waits.
class MessageQueue {
public:
    /// Button presses are posted as plain presses, and modifiers as their left or right key; they come out as
    /// double clicks where they are, and as Shift, Control and Menu.
    void Post(Message message);
    /// Gives a typed character to the key press that was just posted, or to a press of its own when there is none.
    void PostCharacter(char16_t character);
    std::optional<Message> Take();
    bool IsEmpty() const { return mNext == mMessages.size(); }

    void StartTimer(std::uint32_t periodMilliseconds);
    const KeyboardState& GetKeyboardState() const { return mKeys; }

private:
    struct Press {
        MessageId id;
        Point position;
        std::int64_t time;
    };

    Message* Newest();
    bool CompletesDoubleClick(const Message& press);
    void RestoreLostRelease(const Message& message);
    void ApplyKey(Message& message);
    std::optional<Message> TakeTimer();

    std::vector<Message> mMessages;
    std::size_t mNext = 0;
    KeyboardState mKeys;
    KeyboardState mPostedKeys; ///< What mKeys will be once every message is taken.
    VirtualKey mLastPostedKey{};
    std::optional<Press> mFirstPress;
    std::int64_t mTimerPeriod = 0;
    std::int64_t mTimerDue = 0;
};

} // namespace platform::win32
