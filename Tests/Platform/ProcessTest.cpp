#include "Platform/Win32/Process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

long ResidentBytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

/// Every page of the block is written, so that it counts as resident.
void* Filled(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    // Keeps the compiler from dropping the block.
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

TEST(LowFragmentationHeap, ReturnsALargeBlockEvenAfterALargerOneWasFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer keeps freed blocks in quarantine";
#endif
    platform::win32::EnableLowFragmentationHeap();
    // By default, freeing this one would keep the next one's pages after it is freed too.
    std::free(Filled(24 * kMegabyte));
    void* block = Filled(16 * kMegabyte);
    const long withBlock = ResidentBytes();
    std::free(block);
    EXPECT_LT(ResidentBytes(), withBlock - static_cast<long>(12 * kMegabyte));
}
