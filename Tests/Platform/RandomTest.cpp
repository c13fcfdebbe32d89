/*
 * Checks the first five values of Rand when nothing seeds it.
 */
#include "Platform/Win32/Random.h"

#include <gtest/gtest.h>

TEST(Rand, GivesTheFifteenBitSequenceOfTheDefaultSeed) {
    for (const int expected : {41, 18467, 6334, 26500, 19169}) {
        EXPECT_EQ(platform::win32::Rand(), expected);
    }
}
