#pragma once

#include "Game/Level/Tables/PlayerProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace test {

/// Watches a store file for the saves that replace it, so that a test can tell how many one action of the player made
/// and what the last of them left for a kill to find.
class StoreSaves {
public:
    explicit StoreSaves(std::filesystem::path file);
    ~StoreSaves();
    StoreSaves(const StoreSaves&) = delete;
    StoreSaves& operator=(const StoreSaves&) = delete;

    /// Since the watch began or the last call.
    int Take();
    /// Waits for that many saves since the last call, or for the limit, and returns how many came. It returns the
    /// moment that the last of them has replaced the file, so that the caller can act before the next one.
    int Await(int count, std::chrono::milliseconds limit);
    /// Success when, since the last call, the file was saved exactly once, and that save holds all of the progress:
    /// a save now would write the same bytes.
    testing::AssertionResult SavedOnceWithAllOf(const PlayerProgress& progress);

private:
    std::string Read() const;

    std::filesystem::path mFile;
    int mNotifications = -1;
};

} // namespace test
