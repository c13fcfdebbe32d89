/*
 * Builds a thread that starts suspended out of std::thread and two atomics. The new thread
 * publishes its id, then sleeps on mState until Resume or the destructor moves it on, and runs the
 * routine only in the first case.
 */
#include "Platform/Win32/Thread.h"

#include <atomic>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform::win32 {
namespace {

/// By ThreadPriority.
constexpr int kNiceValues[] = {19, 5, 0, -5, -10, -20};

class SuspendedThread final : public ThreadHandle {
public:
    explicit SuspendedThread(std::function<void()> routine)
        : mThread([this, body = std::move(routine)] { WaitAndRun(body); }) {
        // SetPriority needs the thread's id, and an id of 0 would mean the caller to setpriority.
        mId.wait(0);
    }

    ~SuspendedThread() override {
        Release(State::Abandoned);
        mThread.join();
    }

    void Resume() override { Release(State::Running); }

    void SetPriority(ThreadPriority priority) override {
        setpriority(PRIO_PROCESS, static_cast<id_t>(mId.load()), kNiceValues[static_cast<int>(priority)]);
    }

private:
    enum class State { Suspended, Running, Abandoned };

    void WaitAndRun(const std::function<void()>& routine) {
        mId = gettid();
        mId.notify_one();
        mState.wait(State::Suspended);
        if (mState == State::Running) {
            routine();
        }
    }

    void Release(State state) {
        State suspended = State::Suspended;
        // Only the first release counts: after Resume the destructor's Abandoned changes nothing,
        // and the join waits for the routine.
        mState.compare_exchange_strong(suspended, state);
        mState.notify_one();
    }

    std::atomic<pid_t> mId = 0;
    std::atomic<State> mState = State::Suspended;
    // Declared last, so that both atomics exist before the thread touches them.
    std::thread mThread;
};

} // namespace

std::unique_ptr<ThreadHandle> CreateThread(std::function<void()> routine) {
    try {
        return std::make_unique<SuspendedThread>(std::move(routine));
    } catch (const std::system_error&) {
        return nullptr;
    }
}

} // namespace platform::win32
