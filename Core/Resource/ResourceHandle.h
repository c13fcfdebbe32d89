/*
 * Shares a resource by a use count kept in the resource itself. Each filled handle stands for one
 * use, and the one that brings the count to zero calls the resource's Release.
 */
#pragma once

#include "Core/Resource/Resource.h"

#include <utility>

namespace resource {

/// One use of a resource. The kind needs to be a complete type only where the resource is reached.
template <typename Kind>
class ResourceHandle {
public:
    ResourceHandle() = default;
    explicit ResourceHandle(Kind& resource) : mResource(&resource) { ++mResource->mUseCount; }
    ResourceHandle(const ResourceHandle& other) : mResource(other.mResource) {
        if (mResource != nullptr) {
            ++mResource->mUseCount;
        }
    }
    ResourceHandle(ResourceHandle&& other) noexcept : mResource(std::exchange(other.mResource, nullptr)) {}
    // Taken by value, so the new use is counted before the old one ends with the parameter.
    // Assigning a handle to itself thus never drops the count to zero.
    ResourceHandle& operator=(ResourceHandle other) noexcept {
        std::swap(mResource, other.mResource);
        return *this;
    }
    ~ResourceHandle() { Release(); }

    ResourceHandle Copy() const { return *this; }
    void Assign(const ResourceHandle& other) { *this = other; }

    void Release() {
        // Emptied first, so a second Release, or the destructor after it, does nothing.
        Resource* resource = std::exchange(mResource, nullptr);
        if (resource != nullptr && --resource->mUseCount <= 0) {
            resource->Release();
        }
    }

    // Null for an empty handle, so the two operators below need a filled one.
    Kind* Get() const { return static_cast<Kind*>(mResource); }
    Kind* operator->() const { return Get(); }
    Kind& operator*() const { return *Get(); }
    explicit operator bool() const { return mResource != nullptr; }

private:
    Resource* mResource = nullptr;
};

} // namespace resource
