/*
 * Hides the type of a callback's target behind one virtual interface, so that code knowing only
 * the signature can call it. MakeDelegate deduces that signature and picks the member or the
 * free-function class. GetObject and GetMethod together identify the target, while Invoke forwards
 * the arguments to it.
 */
#pragma once

// Callbacks that can be told apart by their target, held through SharedPtr and made with MakeDelegate.
// A member delegate borrows its object.

#include "Core/Base/SharedPtr.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

namespace base {

/// Identifies a member function; all zero for a free function.
using MethodId = std::array<std::byte, sizeof(void (SharedPtr<int>::*)())>;

template <typename R, typename... Args>
class Delegate {
public:
    virtual ~Delegate() = default;

    /// The target object, or the function itself for a free function.
    virtual const void* GetObject() const = 0;
    // Needed beside GetObject, because two methods of one object share the same object pointer.
    virtual MethodId GetMethod() const = 0;
    virtual R Invoke(Args... args) const = 0;
};

template <typename T, typename R, typename... Args>
class MemberDelegate final : public Delegate<R, Args...> {
public:
    using Method = R (T::*)(Args...);

    // Neither pointer is checked, and the object must outlive every call to Invoke.
    MemberDelegate(T* object, Method method) : mObject(object), mMethod(method) {}

    const void* GetObject() const override { return mObject; }
    // The cast compiles only if this method pointer is exactly as large as MethodId.
    MethodId GetMethod() const override { return std::bit_cast<MethodId>(mMethod); }
    R Invoke(Args... args) const override { return (mObject->*mMethod)(std::forward<Args>(args)...); }

private:
    T* mObject;
    Method mMethod;
};

template <typename R, typename... Args>
class StaticDelegate final : public Delegate<R, Args...> {
public:
    using Function = R (*)(Args...);

    explicit StaticDelegate(Function function) : mFunction(function) {}

    const void* GetObject() const override { return reinterpret_cast<const void*>(mFunction); }
    // The function's address in GetObject is enough to tell free functions apart.
    MethodId GetMethod() const override { return {}; }
    R Invoke(Args... args) const override { return mFunction(std::forward<Args>(args)...); }

private:
    Function mFunction;
};

template <typename R>
using Delegate0 = Delegate<R>;
// The numbered aliases take the result type last: Delegate1 of int and void is a callback that
// takes an int and returns nothing.
template <typename A, typename R>
using Delegate1 = Delegate<R, A>;
template <typename A, typename B, typename R>
using Delegate2 = Delegate<R, A, B>;

template <typename T, typename R>
using MemberDelegate0 = MemberDelegate<T, R>;
template <typename T, typename A, typename R>
using MemberDelegate1 = MemberDelegate<T, R, A>;
template <typename T, typename A, typename B, typename R>
using MemberDelegate2 = MemberDelegate<T, R, A, B>;

template <typename A, typename R>
using StaticDelegate1 = StaticDelegate<R, A>;
template <typename A, typename B, typename R>
using StaticDelegate2 = StaticDelegate<R, A, B>;

// Object and T are separate so that a derived object can be paired with a method of its base. The
// pointer is converted to T, so GetObject returns the address of the base part, which can differ
// from the one passed in.
template <typename Object, typename T, typename R, typename... Args>
SharedPtr<Delegate<R, Args...>> MakeDelegate(Object* object, R (T::*method)(Args...)) {
    return SharedPtr<Delegate<R, Args...>>(std::make_shared<MemberDelegate<T, R, Args...>>(object, method));
}

template <typename R, typename... Args>
SharedPtr<Delegate<R, Args...>> MakeDelegate(R (*function)(Args...)) {
    return SharedPtr<Delegate<R, Args...>>(std::make_shared<StaticDelegate<R, Args...>>(function));
}

} // namespace base
