#pragma once

#include "Platform/Win32/Thread.h"

namespace app {

using platform::win32::ThreadPriority;

/// What a thread offers on every platform.
class ThreadBase {
public:
    virtual ~ThreadBase() = default;

    virtual bool Start(ThreadPriority priority) = 0;
    virtual void Run() = 0;
    virtual void SetPriority(ThreadPriority priority) = 0;
};

} // namespace app
