#pragma once

#include "Core/App/TimerBase.h"
#include "Core/App/Win32/TimerLocalWin32.h"

namespace app {

/// Measures the frame time of one update loop.
class TimerLocal : private TimerLocalWin32, public TimerBase {
public:
    using TimerLocalWin32::Start;
    void Tick() { SetFrameTime(Lap()); }
};

} // namespace app
