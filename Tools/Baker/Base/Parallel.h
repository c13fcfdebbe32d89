#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace baker {

/// Calls `work` with every index below `count`, on a few threads: the build already runs several bakers at once.
template <typename Work>
void ParallelFor(size_t count, const Work& work) {
    constexpr size_t kMostThreads = 4;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    while (threads.size() < std::min(count, kMostThreads)) {
        threads.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

} // namespace baker
