#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/WatchPtr.h"

/// The in-game menu calls exactly one of these when it has closed.
class IngameDialogListener : public base::Watchable {
public:
    virtual ~IngameDialogListener() = default;

    virtual LFResultEnum OnRestart() = 0;
    virtual LFResultEnum OnExitToMenu() = 0;
    virtual LFResultEnum OnResume() = 0;
};
