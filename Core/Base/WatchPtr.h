#pragma once

// A borrowed pointer that turns null when its object dies. Watchers are linked into a list inside the object, so
// watching allocates nothing and suits a guard on the stack around a call that may delete the object. Main thread only.

#include <type_traits>

namespace base {

class Watchable;

/// The untyped part of a WatchPtr.
class WatchLink {
public:
    WatchLink(const WatchLink&) = delete;
    WatchLink& operator=(const WatchLink&) = delete;

protected:
    WatchLink() = default;
    ~WatchLink() { Watch(nullptr); }

    void Watch(const Watchable* target);
    const Watchable* GetTarget() const { return mTarget; }

private:
    friend class Watchable;

    const Watchable* mTarget = nullptr;
    WatchLink* mPrevious = nullptr;
    WatchLink* mNext = nullptr;
};

/// The base of objects that a WatchPtr may point to.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    Watchable() = default;
    ~Watchable();

private:
    friend class WatchLink;

    mutable WatchLink* mFirstWatcher = nullptr;
};

/// A `T` with several Watchable bases names the one to watch as `T::WatchedPart`.
template <class T>
class WatchPtr : private WatchLink {
public:
    WatchPtr() = default;
    WatchPtr(T* object) : mObject(object) { Watch(PartToWatch(object)); }
    WatchPtr(const WatchPtr& other) : WatchLink(), mObject(other.mObject) { Watch(other.GetTarget()); }
    ~WatchPtr() = default;

    WatchPtr& operator=(T* object) {
        mObject = object;
        Watch(PartToWatch(object));
        return *this;
    }

    WatchPtr& operator=(const WatchPtr& other) {
        if (this != &other) {
            mObject = other.mObject;
            Watch(other.GetTarget());
        }
        return *this;
    }

    T* Get() const { return GetTarget() != nullptr ? mObject : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetTarget() != nullptr; }

private:
    static const Watchable* PartToWatch(T* object) {
        if constexpr (std::is_convertible_v<T*, const Watchable*>) {
            return object;
        } else {
            return static_cast<const typename T::WatchedPart*>(object);
        }
    }

    T* mObject = nullptr;
};

} // namespace base
