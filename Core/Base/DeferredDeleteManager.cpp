/*
 * Swaps the queue out before deleting, so destructors can queue objects for another round.
 */
#include "Core/Base/DeferredDeleteManager.h"

#include <utility>

namespace base {

void DeferredDeleteManager::DeletePending() {
    while (!mPending.empty()) {
        for (auto& object : std::exchange(mPending, {})) {
            object.reset();
        }
    }
}

} // namespace base
