#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace base {

/// A pointer that owns its object when made from a `std::unique_ptr` and borrows it when made from a raw pointer.
template <class T>
class MaybeOwned {
public:
    MaybeOwned() = default;
    MaybeOwned(T* borrowed) : mBorrowed(borrowed) {}

    template <class U>
    requires std::convertible_to<U*, T*> MaybeOwned(std::unique_ptr<U> owned) : mOwned(std::move(owned)) {}

    T* Get() const { return mOwned ? mOwned.get() : mBorrowed; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Assigns, except that borrowing the object held already keeps it alive.
    void Replace(MaybeOwned other) {
        if (other.mOwned || other.mBorrowed != Get()) {
            *this = std::move(other);
        }
    }

    /// Gives up an owned object; null for a borrowed one.
    std::unique_ptr<T> TakeOwned() { return std::move(mOwned); }

private:
    std::unique_ptr<T> mOwned;
    T* mBorrowed = nullptr;
};

} // namespace base
