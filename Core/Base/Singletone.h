#pragma once

// Engine services are made on first use and owned by one registry, which destroys them in the order of their creation
// except that each goes before the services it depends on. After DestroyRegistry the engine can be started afresh.

#include "Core/Base/NoCopy.h"

#include <vector>

namespace base {

class SingletoneBase : public NoCopy {
public:
    virtual ~SingletoneBase();

    /// The singletons that must outlive this one.
    virtual std::vector<SingletoneBase*> GetDependencies() { return {}; }

    static void AddDependency(SingletoneBase& dependent, SingletoneBase& dependency);
    /// Moves every singleton in front of those it depends on.
    static void SortRegistry();
    /// Runs by itself at exit for whatever is left.
    static void DestroyRegistry();

protected:
    SingletoneBase();
};

/// Constructing a T makes it the instance. A T that cannot simply be default-constructed supplies
/// `static T* CreateInstance()`.
template <typename T>
class Singletone : public SingletoneBase {
public:
    static T& Instance() {
        if (sInstance != nullptr) {
            return *static_cast<T*>(sInstance);
        }
        if constexpr (requires { T::CreateInstance(); }) {
            return *T::CreateInstance();
        } else {
            return *new T();
        }
    }

    /// The instance if there is one; makes none.
    static T* Find() { return static_cast<T*>(sInstance); }

    ~Singletone() override { sInstance = nullptr; }

protected:
    Singletone() { sInstance = this; }

private:
    static inline Singletone* sInstance = nullptr;
};

} // namespace base
