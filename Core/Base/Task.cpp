/*
 * Runs one node of the task tree: start once, update the children, update itself, then finish if
 * nothing holds it. New children wait in a pending list, the only one that AddChild touches, and
 * join after the loop over the current ones. Where a task has a lock, it guards that list.
 */
#include "Core/Base/Task.h"

#include "Core/App/CriticalSection.h"

#include <algorithm>
#include <utility>

namespace base {
namespace {

// Does nothing for a null lock, so tasks without one share the same code.
class OptionalLock : public NoCopy {
public:
    explicit OptionalLock(app::CriticalSection* lock) : mLock(lock) {
        if (mLock != nullptr) {
            mLock->Enter();
        }
    }

    ~OptionalLock() {
        if (mLock != nullptr) {
            mLock->Leave();
        }
    }

private:
    app::CriticalSection* mLock;
};

} // namespace

Task::Task(TaskFlags flags)
    : mFlags(flags), mLock(flags.withLock ? std::make_unique<app::CriticalSection>() : nullptr) {}

Task::~Task() = default;

LFResultEnum Task::Update(float seconds) {
    if (IsInactive()) {
        return LFResultEnum::Ok;
    }
    // Marked before the call, so a failed OnStart is not repeated by the next update.
    if (!std::exchange(mStarted, true)) {
        LF_TRY(OnStart());
    }
    LF_TRY(UpdateChildren(seconds));
    LF_TRY(OnUpdate(seconds));

    // The check reads the pending list, so a child added from another thread cannot slip in
    // between it and Finish. OnFinish runs with the lock held here.
    const OptionalLock lock(mLock.get());
    if (ShouldAutoFinish()) {
        Finish();
    }
    return LFResultEnum::Ok;
}

bool Task::AddChild(Task* child) {
    const OptionalLock lock(mLock.get());
    mPendingChildren.push_back(child);
    return true;
}

void Task::Finish() {
    // Pending children are not reached; they join later, still unfinished.
    for (Task* child : mChildren) {
        child->Finish();
    }
    mFinishRequested = true;
    OnFinish();
}

void Task::DeleteChildren() {
    JoinPendingChildren();
    // The list is emptied before the first delete, so a child's destructor finds none of its
    // siblings in it.
    for (const Task* child : std::exchange(mChildren, {})) {
        delete child;
    }
}

LFResultEnum Task::UpdateChildren(float seconds) {
    for (Task* child : mChildren) {
        // A failure returns before the pending children join and inactive ones are dropped; both
        // wait for a later pass.
        LF_TRY(child->Update(seconds));
    }
    JoinPendingChildren();
    DropInactiveChildren();
    return LFResultEnum::Ok;
}

void Task::JoinPendingChildren() {
    const OptionalLock lock(mLock.get());
    mChildren.insert(mChildren.end(), mPendingChildren.begin(), mPendingChildren.end());
    mPendingChildren.clear();
}

void Task::DropInactiveChildren() {
    for (auto at = mChildren.begin(); at != mChildren.end();) {
        const Task* child = *at;
        if (!child->IsInactive()) {
            ++at;
            continue;
        }
        // A child that is not autoDelete is only forgotten, and its owner must keep it alive until
        // then.
        at = mChildren.erase(at);
        if (child->IsAutoDelete()) {
            delete child;
        }
    }
}

bool Task::ShouldAutoFinish() const {
    // The finish request is tested so that a task whose OnFinish delays SetFinished is not
    // finished again in every pass.
    return mFlags.autoFinish && !mFinishRequested && mPendingChildren.empty() &&
           std::none_of(mChildren.begin(), mChildren.end(),
                        [](const Task* child) { return child->mFlags.keepParentAlive; });
}

} // namespace base
