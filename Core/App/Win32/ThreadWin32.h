#pragma once

#include "Core/App/ThreadBase.h"
#include "Core/Base/Task.h"

#include <memory>

namespace app {

class TimerLocal;

/// The root of a task tree, with the loop that updates it.
class ThreadWin32 : public ThreadBase, public base::Task {
public:
    using Task::Task;

    /// Makes a suspended thread for Run, and joins the application's thread list.
    bool Start(ThreadPriority priority) override;
    /// Updates the tree flat out on the calling thread, until this task is finished and has no children.
    void Run() override;
    /// One pass of Run; false, without an update, when the loop is over.
    bool RunPass(TimerLocal& timer);
    void SetPriority(ThreadPriority priority) override;

private:
    std::unique_ptr<platform::win32::ThreadHandle> mThread;
};

} // namespace app
