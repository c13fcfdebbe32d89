/*
 * Checks that level 0's tutorial starts over if only its first page was read, and stays away after
 * both.
 */
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Tests/Support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelTutorial, OpensWithThePlayUntilItsLastPageHasBeenRead) {
    test::GameDriver game;
    game.StartInLevel(0);
    game.WaitFor<TutorialDialog>();
    game.ClickLayer(u"tutorial", u"buttons/next/in");

    game.StartInLevel(0);
    for (int page = 0; page < 2; ++page) {
        game.WaitFor<TutorialDialog>();
        game.ClickLayer(u"tutorial", u"buttons/next/in");
    }
    game.RunFor(1.0f);
    EXPECT_EQ(game.FindFrame<TutorialDialog>(), nullptr);

    game.StartInLevel(0);
    // Gives a tutorial time to open before its absence counts.
    game.RunFor(1.0f);
    EXPECT_EQ(game.FindFrame<TutorialDialog>(), nullptr);
}

} // namespace
