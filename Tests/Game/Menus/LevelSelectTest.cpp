/*
 * Checks which levels and chapters the level select opens, and where it stands after page turns,
 * wins and restarts. Each test stores a row of stars first and then starts the game, so the dialog
 * is built from that progress. DescribeGrid turns the visible page into a string, which lets one
 * comparison cover all its buttons.
 */
#include "Tests/Game/Menus/CampaignTest.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class LevelSelect : public test::CampaignTest {
protected:
    /// A letter for each button: the stars of an open level, or '#'.
    std::string DescribeGrid() const {
        // An open level not yet won gives '0', one with two stars '2'. The level select must be
        // open, as the frame is used unchecked.
        std::string grid;
        for (int position = 0; position < kLevelsPerChapter; ++position) {
            const LevelButton::Level& level = FindFrame<LevelSelectDialog>()->GetLevelButton(position).GetLevel();
            grid += level.locked ? '#' : static_cast<char>('0' + level.stars);
        }
        return grid;
    }

    void TurnPage(std::u16string_view arrow) {
        ClickLayer(u"level_select", arrow);
        // Lets the page finish turning before the texts and buttons are read.
        RunFor(0.6f);
    }
};

TEST_F(LevelSelect, OnlyWonLevelsAndTheNextOneCanBeChosen) {
    std::vector<int> stars = Won(kLevelsPerChapter);
    // After a full first chapter of 20 levels, the second has 1 + 3 + 2 = 6 of 20 * 3 = 60 stars.
    // Its fourth level is open but unwon, and the other 16 are locked.
    stars.insert(stars.end(), {1, 3, 2});
    SetPlayer(0, stars);
    const LevelSelectDialog& dialog = StartInLevelSelect();
    TurnPage(u"arrow_right/in");
    EXPECT_EQ(DescribeGrid(), "1320################");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({Text("LevelSelectChapter2"), std::string("6/60")}));

    ClickLevel(4);
    // Gives a wrongly accepted click on the locked level time to open something.
    RunFor(1.0f);
    ASSERT_EQ(FindFrame<LevelSelectDialog>(), &dialog);
    ClickLevel(3);
    EXPECT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), 23);

    ClickLayer(u"start_end", u"start/menu/in");
    EXPECT_EQ(WaitFor<LevelSelectDialog>().GetChapter(), 1);
    ClickLayer(u"level_select", u"menu/in");
    WaitFor<MainMenu>();
    EXPECT_EQ(Services().navigator->GetOpenCount(), 0);
}

TEST_F(LevelSelect, QuickClicksOnTheArrowsStopAtTheFirstAndTheLastChapter) {
    SetPlayer(0, Won(1));
    const LevelSelectDialog& dialog = StartInLevelSelect();
    EXPECT_FALSE(ShowsButton(u"level_select", u"arrow_left/in"));

    const std::pair<std::u16string_view, int> ends[] = {{u"arrow_right/in", 7}, {u"arrow_left/in", 0}};
    for (const auto& [arrow, chapter] : ends) {
        // Sends 24 clicks where seven turns are enough, without TurnPage's wait between them, so
        // that they also arrive while a page is turning.
        for (int click = 0; click < 3 * kChapterCount; ++click) {
            Click(CenterOf(u"level_select", arrow));
        }
        RunFor(1.0f);
        EXPECT_EQ(dialog.GetChapter(), chapter);
        EXPECT_EQ(GetProgress().GetLastCluster(), chapter);
        EXPECT_THAT(ShownTexts(), Contains(Text("LevelSelectChapter" + std::to_string(chapter + 1))));
        EXPECT_FALSE(ShowsButton(u"level_select", arrow));
        // Only one page of buttons may be left; those of the chapters passed must be gone.
        EXPECT_EQ(FindShown<LevelButton>().size(), kLevelsPerChapter);
    }
    EXPECT_THAT(FindShown<ClusterLock>(), testing::IsEmpty());
}

TEST_F(LevelSelect, ALockedChapterIsVeiledAndIsNotWhereTheNextVisitBegins) {
    SetPlayer(0, Won(2 * kLevelsPerChapter + 1));
    StartInLevelSelect();
    TurnPage(u"arrow_right/in");
    TurnPage(u"arrow_right/in");
    // Not TurnPage, because the veil is examined before the turn ends: it is opaque at once, while
    // its text comes later.
    ClickLayer(u"level_select", u"arrow_right/in");
    ASSERT_EQ(FindShown<ClusterLock>().size(), 1U);
    EXPECT_EQ(FindShown<ClusterLock>().front()->GetAlpha(), 1.0f);
    EXPECT_THAT(ShownTexts(), Not(Contains(Text("LevelSelectLock"))));
    RunFor(0.6f);
    EXPECT_THAT(ShownTexts(), Contains(Text("LevelSelectLock")));
    TurnPage(u"arrow_right/in");
    EXPECT_EQ(DescribeGrid(), std::string(kLevelsPerChapter, '#'));

    // Four turns led to chapter 4, which stays stored as the last one. The new visit still begins
    // at chapter 2, the furthest that 41 wins have opened.
    EXPECT_EQ(StartInLevelSelect().GetChapter(), 2);
    EXPECT_EQ(GetProgress().GetLastCluster(), 4);
}

TEST_F(LevelSelect, AFinishedChapterOpensTheNextOnlyWithEnoughStars) {
    SetShortLevels(kLevelsPerChapter + 1);
    std::vector<int> stars = Won(14, 2);
    // Gives 14 * 2 + 5 * 1 = 33 stars, with only the chapter's last level unwon.
    stars.resize(kLevelsPerChapter - 1, 1);
    SetPlayer(0, stars);
    StartInLevelSelect();

    // "rg" earns one star, and 34 do not open the next chapter. "rr" raises the same level to
    // three, and 33 + 3 = 36 do.
    const std::pair<std::string_view, int> attempts[] = {{"rg", 0}, {"rr", 1}};
    for (const auto& [moves, chapter] : attempts) {
        ClickLevel(kLevelsPerChapter - 1);
        BeginLevel();
        PlayToSummary(moves);
        ChooseInSummary(u"next");
        ASSERT_EQ(WaitFor<LevelSelectDialog>().GetChapter(), chapter);
        EXPECT_EQ(GetProgress().GetClusterStars(0), 34 + 2 * chapter);
    }
    EXPECT_EQ(DescribeGrid(), "0###################");
    ClickLevel(0);
    EXPECT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), kLevelsPerChapter);
}

} // namespace
