#pragma once

#include <functional>
#include <memory>

namespace platform::win32 {

enum class ThreadPriority { Idle, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };

/// Owns a thread that begins suspended. Its destructor waits for the routine to return; a thread that was never
/// resumed ends without running it.
class ThreadHandle {
public:
    virtual ~ThreadHandle() = default;

    virtual void Resume() = 0;
    /// A request: the system refuses to raise a priority for an unprivileged user.
    virtual void SetPriority(ThreadPriority priority) = 0;
};

/// Null when the system has no thread to give.
std::unique_ptr<ThreadHandle> CreateThread(std::function<void()> routine);

} // namespace platform::win32
