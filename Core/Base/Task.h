#pragma once

// A node of the update tree. A task borrows its children, except that it deletes an autoDelete child when it drops it.

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <memory>
#include <vector>

namespace app {
class CriticalSection;
}

namespace base {

struct TaskFlags {
    bool autoDelete = false;     ///< The parent deletes the task when it drops it.
    bool autoFinish = false;     ///< The task finishes by itself once no child keeps it alive.
    bool keepParentAlive = true; ///< While it is a child, its parent does not finish by itself.
    bool withLock = false;       ///< AddChild may be called from other threads.
};

class Task : public NoCopy {
public:
    explicit Task(TaskFlags flags = {});
    virtual ~Task();

    /// Updates the children, then the task itself; the first failure ends the pass.
    LFResultEnum Update(float seconds);
    /// The child joins at the end of the next update of the children and is first updated in the pass after that.
    bool AddChild(Task* child);
    /// Finishes the children, depth first, and then the task.
    void Finish();
    /// Deletes every child, also those that have not joined yet.
    void DeleteChildren();

    bool HasNoChildren() const { return mChildren.empty(); }
    bool IsFinishRequested() const { return mFinishRequested; }
    bool IsFinished() const { return mFinished; }
    /// Finished and childless: no longer updated, and dropped by its parent.
    bool IsInactive() const { return mFinished && HasNoChildren(); }
    bool IsAutoDelete() const { return mFlags.autoDelete; }

protected:
    virtual LFResultEnum OnStart() { return LFResultEnum::Ok; }
    virtual LFResultEnum OnUpdate(float /*seconds*/) { return LFResultEnum::Ok; }
    virtual void OnFinish() { SetFinished(); }

    void SetFinished() { mFinished = true; }

private:
    LFResultEnum UpdateChildren(float seconds);
    void JoinPendingChildren();
    void DropInactiveChildren();
    bool ShouldAutoFinish() const;

    TaskFlags mFlags;
    bool mStarted = false;
    bool mFinishRequested = false;
    bool mFinished = false;
    std::vector<Task*> mChildren;
    std::vector<Task*> mPendingChildren;
    std::unique_ptr<app::CriticalSection> mLock;
};

} // namespace base
