/*
 * An interface through which its implementer is told to play again.
 */
#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/WatchPtr.h"

class LevelSummaryDialogListener : public base::Watchable {
public:
    virtual ~LevelSummaryDialogListener() = default;

    virtual LFResultEnum OnPlayAgain() = 0;
};
