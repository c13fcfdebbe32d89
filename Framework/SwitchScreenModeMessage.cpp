#include "Framework/SwitchScreenModeMessage.h"

namespace {

/// A copy, which keeps the handler alive if it unsubscribes its own object.
template <typename Handler>
Handler FindHandler(const std::map<const void*, Handler>& handlers, const void* object) {
    const auto found = handlers.find(object);
    return found != handlers.end() ? found->second : Handler();
}

} // namespace

void SwitchScreenModeMessage::Unsubscribe(const void* object) {
    Subscribers().erase(object);
    SenderSubscribers().erase(object);
}

void SwitchScreenModeMessage::Send(const SwitchScreenModeMessage& message) {
    const std::map<const void*, Handler> subscribers = Subscribers();
    for (const auto& subscriber : subscribers) {
        if (const SenderHandler handler = FindHandler(SenderSubscribers(), subscriber.first)) {
            handler->Invoke(message, nullptr);
        }
        if (const Handler handler = FindHandler(Subscribers(), subscriber.first)) {
            handler->Invoke(message);
        }
    }
}

// The maps are never destroyed, because subscribers that die at exit still unsubscribe.

std::map<const void*, SwitchScreenModeMessage::Handler>& SwitchScreenModeMessage::Subscribers() {
    static auto& subscribers = *new std::map<const void*, Handler>;
    return subscribers;
}

std::map<const void*, SwitchScreenModeMessage::SenderHandler>& SwitchScreenModeMessage::SenderSubscribers() {
    static auto& subscribers = *new std::map<const void*, SenderHandler>;
    return subscribers;
}
