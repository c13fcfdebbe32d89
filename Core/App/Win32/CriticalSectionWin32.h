/*
 * Wraps a platform critical section in virtual Enter and Leave, which callers must pair
 * themselves.
 */
#pragma once

#include "Platform/Win32/CriticalSection.h"

namespace app {

class CriticalSectionWin32 {
public:
    virtual ~CriticalSectionWin32() = default;

    virtual void Enter() { mSection.lock(); }
    virtual void Leave() { mSection.unlock(); }

private:
    platform::win32::CriticalSection mSection;
};

} // namespace app
