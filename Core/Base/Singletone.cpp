/*
 * Keeps a list of the live singletons and settles the order in which they die. The base
 * constructor and destructor enter and remove each object, so the list follows their lifetimes
 * without further calls. Sorting combines what GetDependencies reports with the pairs given to
 * AddDependency, and destruction sorts first, then deletes from the front.
 */
#include "Core/Base/Singletone.h"

#include <algorithm>

namespace base {
namespace {

class Registry : public NoCopy {
public:
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    // Runs while both vectors still exist, as each deleted singleton calls Remove.
    ~Registry() { Destroy(); }

    void Add(SingletoneBase* singleton) { mSingletons.push_back(singleton); }
    void AddPair(SingletoneBase* dependent, SingletoneBase* dependency) { mPairs.push_back({dependent, dependency}); }

    void Remove(const SingletoneBase* singleton) {
        std::erase(mSingletons, singleton);
        // A pair must not outlive its dependent: SwapIfBehind would get end() for it and swap
        // through that.
        std::erase_if(mPairs,
                      [&](const Pair& pair) { return pair.dependent == singleton || pair.dependency == singleton; });
    }

    // Repeats until a pass swaps nothing, so the dependencies must not form a cycle.
    void Sort() {
        bool swapped = true;
        while (swapped) {
            swapped = SwapFirstDeclared();
            for (const Pair& pair : mPairs) {
                swapped |= SwapIfBehind(pair.dependent, pair.dependency);
            }
        }
    }

    void Destroy() {
        Sort();
        while (!mSingletons.empty()) {
            delete mSingletons.front(); // Its destructor takes it off the list.
        }
    }

private:
    struct Pair {
        SingletoneBase* dependent;
        SingletoneBase* dependency;
    };

    bool SwapFirstDeclared() {
        // By index: asking for a singleton's dependencies may create them.
        for (std::size_t i = 0; i < mSingletons.size(); ++i) { // NOLINT(modernize-loop-convert)
            // Copied out of the vector, which may reallocate while GetDependencies creates
            // singletons.
            SingletoneBase* dependent = mSingletons[i];
            for (const SingletoneBase* dependency : dependent->GetDependencies()) {
                if (SwapIfBehind(dependent, dependency)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Searches only the part before the dependent. In [A, B, C] with C depending on A, the two
    // trade places: [C, B, A].
    bool SwapIfBehind(const SingletoneBase* dependent, const SingletoneBase* dependency) {
        const auto dependentAt = std::find(mSingletons.begin(), mSingletons.end(), dependent);
        const auto dependencyAt = std::find(mSingletons.begin(), dependentAt, dependency);
        if (dependencyAt == dependentAt) {
            return false;
        }
        std::iter_swap(dependentAt, dependencyAt);
        return true;
    }

    std::vector<SingletoneBase*> mSingletons;
    std::vector<Pair> mPairs;
};

} // namespace

SingletoneBase::SingletoneBase() {
    Registry::Get().Add(this);
}

SingletoneBase::~SingletoneBase() {
    Registry::Get().Remove(this);
}

void SingletoneBase::AddDependency(SingletoneBase& dependent, SingletoneBase& dependency) {
    Registry::Get().AddPair(&dependent, &dependency);
}

void SingletoneBase::SortRegistry() {
    Registry::Get().Sort();
}

void SingletoneBase::DestroyRegistry() {
    Registry::Get().Destroy();
}

} // namespace base
