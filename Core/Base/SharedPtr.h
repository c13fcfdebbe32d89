#pragma once

#include <memory>

namespace base {

/// Shares one object among its holders; the last release deletes it.
template <typename T>
class SharedPtr {
public:
    SharedPtr() = default;
    SharedPtr(std::nullptr_t) {} // NOLINT(google-explicit-constructor)
    explicit SharedPtr(std::shared_ptr<T> object) : mObject(std::move(object)) {}

    void Release() { mObject.reset(); }
    void Reset(std::unique_ptr<T> object) { mObject = std::move(object); }

    T* Get() const { return mObject.get(); }
    T* operator->() const { return mObject.get(); }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    std::shared_ptr<T> mObject;
};

} // namespace base
