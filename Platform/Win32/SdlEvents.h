#pragma once

union SDL_Event;

namespace platform::win32 {

class MessageQueue;

/// Posts the message that stands for an SDL event, if there is one.
void PostSdlEvent(const SDL_Event& event, MessageQueue& queue);

} // namespace platform::win32
