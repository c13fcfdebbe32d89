/*
 * Gives each test cleared singletons and a fresh tap, while the content folder keeps its files
 * across a restart. RestartEngine itself only empties the registry and creates the tap.
 */
#pragma once

#include "Core/Base/Singletone.h"
#include "Tests/Support/AudioTap.h"
#include "Tests/Support/ContentFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace test {

/// An engine on an empty content folder, whose audio output the test listens to.
class AudioTest : public testing::Test {
protected:
    void SetUp() override { RestartEngine(); }
    void TearDown() override { ShutDownEngine(); }

    void RestartEngine() {
        ShutDownEngine();
        mTap.emplace();
    }

    AudioTap& Tap() { return *mTap; }
    void Write(const std::filesystem::path& name, std::string_view bytes) const { mContent.Write(name, bytes); }
    std::string Read(const std::filesystem::path& name) const { return mContent.Read(name); }

private:
    void ShutDownEngine() {
        // The tap goes first, since a device blocked on its full pipe could not close.
        mTap.reset();
        base::SingletoneBase::DestroyRegistry();
    }

    ContentFolder mContent;
    std::optional<AudioTap> mTap;
};

} // namespace test
