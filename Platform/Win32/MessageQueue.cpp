/*
 * Queues window messages between the desktop that posts them and the loop that takes them. Post
 * rewrites a message by what came before it: a second press becomes a double click, a lost key
 * release is put back, and neighbours that repeat each other merge. Take hands messages out in
 * order and only then updates the key state, so GetKeyboardState matches what the program has
 * seen. The queue has no lock of its own.
 */
#include "Platform/Win32/MessageQueue.h"

#include "Platform/Win32/Clock.h"

#include <cstdlib>

namespace platform::win32 {
namespace {

constexpr std::int64_t kDoubleClickNanoseconds = 500 * kNanosecondsPerMillisecond;
constexpr int kDoubleClickPixels = 4;

struct Modifier {
    VirtualKey either;
    VirtualKey left;
    VirtualKey right;
};

constexpr Modifier kModifiers[] = {
    {VirtualKey::Shift, VirtualKey::LeftShift, VirtualKey::RightShift},
    {VirtualKey::Control, VirtualKey::LeftControl, VirtualKey::RightControl},
    {VirtualKey::Menu, VirtualKey::LeftMenu, VirtualKey::RightMenu},
};

/// Whether the newer of two neighbouring messages of this kind says all that the older one did.
bool Merges(MessageId id) {
    return id == MessageId::MouseMove || id == MessageId::Move || id == MessageId::Paint;
}

bool IsKeyMessage(MessageId id) {
    return id == MessageId::KeyDown || id == MessageId::KeyUp;
}

} // namespace

void MessageQueue::Post(Message message) {
    if (message.id == MessageId::LeftButtonDown && CompletesDoubleClick(message)) {
        message.id = MessageId::LeftButtonDoubleClick;
    } else if (message.id == MessageId::RightButtonDown && CompletesDoubleClick(message)) {
        message.id = MessageId::RightButtonDoubleClick;
    } else if (IsKeyMessage(message.id)) {
        RestoreLostRelease(message);
    }

    // Looked up only now, because RestoreLostRelease may have appended a message and moved the
    // storage.
    Message* newest = Newest();
    if (newest != nullptr && newest->id == message.id && Merges(message.id)) {
        *newest = message;
    } else {
        mMessages.push_back(message);
    }
}

void MessageQueue::PostCharacter(char16_t character) {
    Message* newest = Newest();
    // A press holds one character. A second one from the same press, or one that comes after the
    // press was taken, gets an Oem8 press and release of its own.
    if (newest != nullptr && newest->id == MessageId::KeyDown && newest->keyData.character == 0) {
        newest->keyData.character = character;
        return;
    }
    Post({.id = MessageId::KeyDown, .key = VirtualKey::Oem8, .keyData = {character}});
    Post({.id = MessageId::KeyUp, .key = VirtualKey::Oem8});
}

std::optional<Message> MessageQueue::Take() {
    if (IsEmpty()) {
        return TakeTimer();
    }
    Message message = mMessages[mNext++];
    // Taken messages stay in the vector until the last one is out, so that taking never shifts the
    // rest.
    if (IsEmpty()) {
        mMessages.clear();
        mNext = 0;
    }
    if (IsKeyMessage(message.id)) {
        ApplyKey(message);
    }
    return message;
}

// The first tick comes a full period from now; a period of 0 stops the timer.
void MessageQueue::StartTimer(std::uint32_t periodMilliseconds) {
    mTimerPeriod = periodMilliseconds * kNanosecondsPerMillisecond;
    mTimerDue = QueryPerformanceCounter() + mTimerPeriod;
}

Message* MessageQueue::Newest() {
    return IsEmpty() ? nullptr : &mMessages.back();
}

// Both limits are inclusive: after a press at (10, 10), one at (14, 7) can complete the pair, but
// one at (15, 10) starts a new one. A press of the other button in between also starts afresh.
bool MessageQueue::CompletesDoubleClick(const Message& press) {
    const std::int64_t now = QueryPerformanceCounter();
    if (mFirstPress && mFirstPress->id == press.id && now - mFirstPress->time <= kDoubleClickNanoseconds) {
        const Point moved = press.position - mFirstPress->position;
        if (std::abs(moved.x) <= kDoubleClickPixels && std::abs(moved.y) <= kDoubleClickPixels) {
            // Forgetting the pair makes a third quick press a plain one again instead of a second
            // double click.
            mFirstPress.reset();
            return true;
        }
    }
    mFirstPress = Press{press.id, press.position, now};
    return false;
}

// On X11 a release is taken for part of an auto-repeat, and dropped, when the same key goes down again within two
// milliseconds. If another key has moved in between, it was no repeat.
void MessageQueue::RestoreLostRelease(const Message& message) {
    const bool pressed = message.id == MessageId::KeyDown;
    // For A down, B down, A down, a release of A goes in before its second press. A down twice in
    // a row passes as auto-repeat.
    if (pressed && mPostedKeys[IndexOf(message.key)] && message.key != mLastPostedKey) {
        mMessages.push_back({.id = MessageId::KeyUp, .key = message.key});
    }
    mPostedKeys[IndexOf(message.key)] = pressed;
    mLastPostedKey = message.key;
}

void MessageQueue::ApplyKey(Message& message) {
    mKeys[IndexOf(message.key)] = message.id == MessageId::KeyDown;
    for (const Modifier& modifier : kModifiers) {
        if (message.key == modifier.left || message.key == modifier.right) {
            // With both Shift keys held, releasing one still sends a KeyUp for Shift, but its
            // state bit stays set until the other is up.
            mKeys[IndexOf(modifier.either)] = mKeys[IndexOf(modifier.left)] || mKeys[IndexOf(modifier.right)];
            message.key = modifier.either;
        }
    }
}

std::optional<Message> MessageQueue::TakeTimer() {
    const std::int64_t now = QueryPerformanceCounter();
    if (mTimerPeriod == 0 || now < mTimerDue) {
        return std::nullopt;
    }
    // Counting from now drops missed ticks: with a period of 100 ms, a tick due at 100 but taken
    // at 350 is followed by one at 450.
    mTimerDue = now + mTimerPeriod;
    return Message{.id = MessageId::Timer};
}

} // namespace platform::win32
