#pragma once

#include <memory>
#include <vector>

namespace base {

class DeferredDeletable {
public:
    virtual ~DeferredDeletable() = default;
};

/// Keeps objects that may still be in use until the update that gave them up is over.
class DeferredDeleteManager {
public:
    void DeleteLater(std::unique_ptr<DeferredDeletable> object) { mPending.push_back(std::move(object)); }

    /// Deletes in the order queued, also whatever those destructors queue in turn.
    void DeletePending();

private:
    std::vector<std::unique_ptr<DeferredDeletable>> mPending;
};

} // namespace base
