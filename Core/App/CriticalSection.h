/*
 * Gives the app namespace a critical section, inherited whole from the Win32 one.
 */
#pragma once

#include "Core/App/Win32/CriticalSectionWin32.h"

namespace app {

class CriticalSection final : public CriticalSectionWin32 {};

} // namespace app
