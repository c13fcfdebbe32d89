/*
 * Runs a task tree in a loop: Start wraps Run in a platform thread, and Run ticks a timer and
 * updates the tree until RunPass returns false.
 */
#include "Core/App/Win32/ThreadWin32.h"

#include "Core/App/Application.h"
#include "Core/App/TimerLocal.h"

namespace app {

bool ThreadWin32::Start(ThreadPriority priority) {
    mThread = platform::win32::CreateThread([this] { Run(); });
    if (!mThread) {
        return false;
    }
    // Comes after the check, so a failed start registers nothing.
    Application::Instance().AddThread(*this);
    SetPriority(priority);
    return true;
}

void ThreadWin32::Run() {
    TimerLocal timer;
    timer.Start();
    while (RunPass(timer)) {
    }
}

bool ThreadWin32::RunPass(TimerLocal& timer) {
    timer.Tick();
    if (IsInactive()) {
        return false;
    }
    // A failure costs this pass and no more.
    IgnoreResult(Update(timer.GetFrameTime()));
    return true;
}

void ThreadWin32::SetPriority(ThreadPriority priority) {
    if (mThread) {
        mThread->SetPriority(priority);
    }
}

} // namespace app
