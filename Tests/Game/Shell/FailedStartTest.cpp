#include "Tests/Support/GameDriver.h"

namespace {

TEST(FailedStart, LeavesTheStoredProgressAsItWas) {
    // What is read before the tables, the tables themselves, and what is read after the player's progress.
    for (const char* missingFile : {"data/font/24.fnt", "data/levels.xml", "data/gui/cursor.png"}) {
        SCOPED_TRACE(missingFile);
        test::GameDriver game;
        game.SetPlayer(77, {3, 1});
        const std::string bytes = game.GetContent().Read(missingFile);
        game.GetContent().Remove(missingFile);
        ASSERT_EQ(game.Start<Game>(), nullptr);

        game.GetContent().Replace(missingFile, bytes);
        ASSERT_NE(game.Start<Game>(), nullptr);
        EXPECT_EQ(Services().progress->GetCrystals(), 77);
        EXPECT_EQ(Services().progress->GetClusterStars(0), 4);
    }
}

} // namespace
