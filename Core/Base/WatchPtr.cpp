/*
 * Links and unlinks watchers in the doubly linked list headed by the watched object, so both take
 * constant time.
 */
#include "Core/Base/WatchPtr.h"

namespace base {

void WatchLink::Watch(const Watchable* target) {
    if (mTarget != nullptr) {
        (mPrevious != nullptr ? mPrevious->mNext : mTarget->mFirstWatcher) = mNext;
        if (mNext != nullptr) {
            mNext->mPrevious = mPrevious;
        }
    }
    mTarget = target;
    mPrevious = nullptr;
    mNext = nullptr;
    if (target != nullptr) {
        mNext = target->mFirstWatcher;
        if (mNext != nullptr) {
            mNext->mPrevious = this;
        }
        target->mFirstWatcher = this;
    }
}

Watchable::~Watchable() {
    // Unlinking the head moves mFirstWatcher on to the next watcher, which ends the loop.
    while (mFirstWatcher != nullptr) {
        mFirstWatcher->Watch(nullptr);
    }
}

} // namespace base
