#pragma once

// A loadable asset known by its name. The ResourceManager makes one object per kind and name, ResourceHandles share
// it, the first holder loads it, and it is unloaded and deleted with the last handle. A kind is default-constructible
// and implements Release as `IgnoreResult(ResourceManager::Instance().Release(*this))`.

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <string>

namespace resource {

template <typename Kind>
class ResourceHandle;

class Resource : public base::NoCopy {
public:
    virtual ~Resource() = default;

    /// Gives the resource back to the manager, which unloads and deletes it.
    virtual void Release() = 0;

    LFResultEnum SetName(std::u16string_view name);
    /// Loading twice, or unloading twice, only logs a warning.
    LFResultEnum Load();
    LFResultEnum UnLoad();
    LFResultEnum EnsureLoaded() { return mLoaded ? LFResultEnum::Ok : Load(); }

    const std::u16string& GetName() const { return mName; }
    bool IsLoaded() const { return mLoaded; }

protected:
    /// For a resource that is made from what is at hand and not from a file.
    struct AlreadyLoaded {};

    Resource() = default;
    explicit Resource(AlreadyLoaded /*tag*/) : mLoaded(true) {}

    virtual LFResultEnum OnNameSet() { return LFResultEnum::Ok; }
    virtual LFResultEnum DoLoad() = 0;
    virtual LFResultEnum DoUnload() = 0;

private:
    template <typename Kind>
    friend class ResourceHandle;

    std::u16string mName;
    bool mLoaded = false;
    int mUseCount = 0;
};

} // namespace resource
