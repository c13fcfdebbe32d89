#pragma once

#include "Core/App/Win32/ThreadWin32.h"

namespace app {

/// A task with an update loop of its own, on the platform that the program is built for.
class Thread : public ThreadWin32 {
public:
    using ThreadWin32::ThreadWin32;
};

} // namespace app
