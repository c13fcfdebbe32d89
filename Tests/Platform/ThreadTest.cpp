/*
 * Checks that a thread starts suspended and that its routine runs only after Resume.
 */
#include "Platform/Win32/Thread.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(ThreadTest, AThreadRunsItsRoutineOnlyIfItIsResumed) {
    for (const bool resume : {false, true}) {
        bool ran = false;
        auto thread = CreateThread([&] { ran = true; });
        ASSERT_NE(thread, nullptr);
        thread->SetPriority(ThreadPriority::BelowNormal);
        if (resume) {
            thread->Resume();
        }
        // Destroying the thread must wait for a resumed routine, since ran is read next.
        thread.reset();
        EXPECT_EQ(ran, resume);
    }
}

} // namespace
} // namespace platform::win32
