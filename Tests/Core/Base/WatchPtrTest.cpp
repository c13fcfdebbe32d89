/*
 * Shuffles watchers of two objects inside a vector, then destroys one object and checks which
 * watchers turn null.
 */
#include "Core/Base/WatchPtr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Watched : base::Watchable {};

TEST(WatchPtrTest, OnlyTheWatchersOfADeadObjectTurnNull) {
    auto dying = std::make_unique<Watched>();
    Watched living;
    std::vector<base::WatchPtr<Watched>> watchers(5, dying.get());
    watchers[2] = &living;
    watchers.erase(watchers.begin());
    watchers.push_back(watchers[1]);
    // The erase left living at index 1, and the line above copied it to 4; the other four watch
    // dying.
    watchers.push_back(watchers[0]);
    EXPECT_EQ(watchers.back().Get(), dying.get());

    dying.reset();
    for (std::size_t index = 0; index < watchers.size(); ++index) {
        EXPECT_EQ(watchers[index].Get(), index == 1 || index == 4 ? &living : nullptr) << index;
    }
}

} // namespace
