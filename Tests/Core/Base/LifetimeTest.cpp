/*
 * Checks when objects die, be they registered singletons, queued for deferred deletion or shared,
 * and how delegates call and compare their targets. The singleton tests create services, destroy
 * the registry and read the letters that the destructors appended to one shared string. The
 * deletion tests use Mortal, whose destructor runs a given action.
 */
#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/Delegate.h"
#include "Core/Base/Singletone.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string destroyed;

// The letter makes each instantiation a type, and so a singleton, of its own.
template <char Name, typename Dependency = void>
struct Service : base::Singletone<Service<Name, Dependency>> {
    ~Service() override { destroyed += Name; }

    std::vector<base::SingletoneBase*> GetDependencies() override {
        if constexpr (std::is_void_v<Dependency>) {
            return {};
        } else {
            // Asking for the dependency also creates it if need be, which is why NeedsA alone
            // yields "na".
            return {&Dependency::Instance()};
        }
    }
};

// Creates the services from left to right, as a comma fold does, destroys them and empties the
// trace for the next call. Without arguments it destroys what already exists.
template <typename... Services>
std::string DestructionOrderOf() {
    (Services::Instance(), ...);
    base::SingletoneBase::DestroyRegistry();
    return std::exchange(destroyed, {});
}

using A = Service<'a'>;
using B = Service<'b'>;
using NeedsA = Service<'n', A>;

TEST(Singletone, ServicesDieInOrderOfCreationButBeforeWhatTheyNeed) {
    EXPECT_EQ((DestructionOrderOf<A, B>()), "ab");
    // A is the oldest but has to wait for n, which was created last.
    EXPECT_EQ((DestructionOrderOf<A, B, NeedsA>()), "nba");
    EXPECT_EQ((DestructionOrderOf<A, NeedsA, Service<'m', NeedsA>>()), "mna");
    EXPECT_EQ((DestructionOrderOf<NeedsA>()), "na");

    A& first = A::Instance();
    // Makes B need A, so b dies first although A is older.
    base::SingletoneBase::AddDependency(B::Instance(), first);
    EXPECT_EQ(DestructionOrderOf<>(), "ba");
    EXPECT_EQ(A::Find(), nullptr);
}

struct Mortal : base::DeferredDeletable {
    explicit Mortal(std::function<void()> action) : onDeath(std::move(action)) {}
    ~Mortal() override { onDeath(); }

    std::function<void()> onDeath;
};

TEST(DeferredDeleteManager, DeletesInOrderAlsoWhatADestructorQueues) {
    base::DeferredDeleteManager manager;
    std::string order;
    manager.DeleteLater(std::make_unique<Mortal>([&] {
        order += '1';
        // Queued while DeletePending is running, yet deleted by that same call, after 2.
        manager.DeleteLater(std::make_unique<Mortal>([&] { order += '3'; }));
    }));
    manager.DeleteLater(std::make_unique<Mortal>([&] { order += '2'; }));
    EXPECT_EQ(order, "");
    manager.DeletePending();
    EXPECT_EQ(order, "123");
}

TEST(SharedPtr, TheLastReleaseDeletes) {
    int deaths = 0;
    base::SharedPtr<Mortal> first;
    first.Reset(std::make_unique<Mortal>([&] { ++deaths; }));
    base::SharedPtr<Mortal> second = first;
    first.Release();
    // Releasing an empty pointer must not give up the reference that second holds.
    first.Release();
    EXPECT_EQ(deaths, 0);
    second.Reset(nullptr);
    EXPECT_EQ(deaths, 1);
}

TEST(Delegate, CallsItsTargetAndTellsMethodsApart) {
    struct Sum {
        int Add(int value) { return total += value; }
        int Take(int value) { return total -= value; }
        int total = 1;
    } sum;
    const auto add = base::MakeDelegate(&sum, &Sum::Add);
    EXPECT_EQ(add->Invoke(4), 5);
    EXPECT_EQ(add->GetObject(), &sum);
    EXPECT_EQ(add->GetMethod(), base::MakeDelegate(&sum, &Sum::Add)->GetMethod());
    EXPECT_NE(add->GetMethod(), base::MakeDelegate(&sum, &Sum::Take)->GetMethod());
    EXPECT_EQ(base::MakeDelegate(+[](int a, int b) { return a - b; })->Invoke(7, 2), 5);
}

} // namespace
