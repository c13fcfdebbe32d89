#pragma once

#include "Core/Base/Delegate.h"

#include <map>

/// Sent after every switch between window and full screen. A subscriber unsubscribes before it dies, and may do so
/// while the message is being delivered.
struct SwitchScreenModeMessage {
    using Handler = base::SharedPtr<base::Delegate1<const SwitchScreenModeMessage&, void>>;
    using SenderHandler = base::SharedPtr<base::Delegate2<const SwitchScreenModeMessage&, const void*, void>>;

    /// Replaces an earlier subscription of the same object.
    template <typename T>
    static void Subscribe(T* object, void (T::*method)(const SwitchScreenModeMessage&)) {
        Subscribers()[object] = base::MakeDelegate(object, method);
    }
    static void Unsubscribe(const void* object);
    static void Send(const SwitchScreenModeMessage& message);

    static std::map<const void*, Handler>& Subscribers();
    /// Called before the same object's plain handler, with the sender, which is null.
    static std::map<const void*, SenderHandler>& SenderSubscribers();

    bool windowed = true;
};
