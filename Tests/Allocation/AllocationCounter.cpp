/*
 * Replaces the global operator new and delete with versions on malloc and free that count
 * allocations per thread.
 */
#include "Tests/Allocation/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t tAllocations = 0;

} // namespace

std::size_t test::AllocationCount() {
    return tAllocations;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++tAllocations;
    // `malloc(0)` may return null, which would look like a failure.
    return std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size) {
    // Goes through the counting form, so it counts once.
    void* const memory = operator new(size, std::nothrow);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
