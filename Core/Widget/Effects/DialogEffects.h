#pragma once

#include "Core/Base/Task.h"
#include "Core/Base/WatchPtr.h"

namespace widget {

class Dialog;

/// The task that shows and hides one dialog. The frame manager's task tree owns it and deletes it once it has finished.
/// The dialog releases it when it leaves the manager or dies.
class DialogEffects : public base::Task, public base::Watchable {
public:
    DialogEffects() : Task({.autoDelete = true}) {}

    virtual LFResultEnum SetDialog(Dialog* dialog) {
        mDialog = dialog;
        return LFResultEnum::Ok;
    }

    /// Ends in Dialog::OnShown.
    virtual LFResultEnum Show() = 0;
    /// Ends in Dialog::Close.
    virtual LFResultEnum Hide() = 0;

    virtual void Release() {
        Finish();
        mDialog = nullptr;
    }

protected:
    /// Null once released, which any call of the dialog may cause.
    Dialog* GetDialog() const { return mDialog; }

private:
    Dialog* mDialog = nullptr;
};

} // namespace widget
