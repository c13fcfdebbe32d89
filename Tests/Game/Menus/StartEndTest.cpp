/*
 * Plays the way from the main menu through the start dialog, a level and its summary to the shop
 * or the level select, by clicking layers and reading what is shown. The fixture turns the shown
 * quest cells and stars into plain numbers for the tests to compare. Content and player are set up
 * before the game starts, and each dialog is waited for before its buttons are clicked.
 */
#include "Tests/Game/Menus/CampaignTest.h"
#include "Tests/Support/StoreSaves.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class StartEnd : public test::CampaignTest {
protected:
    // Covers the summary's counting of quests and stars, so that what is read after it has come to
    // rest.
    static constexpr float kChoreographySeconds = 3.2f;

    /// Of the quest cells that can be seen, the middles as shares of the quest area's width.
    static std::vector<float> CellPlaces() {
        // The area comes from the layout file, so it doesn't depend on what the dialog did with
        // its own copy. A cell is told by a shown text whose parent is an image. A cell 40 wide at
        // 80, in an area 200 wide from 0, gives (80 + 20) / 200 = 0.5.
        std::unique_ptr<file::ImageContainer> layout;
        base::ImageInfo area;
        EXPECT_EQ(LayerFactory::OpenLayout(u"data/gui/start_end", layout), LFResultEnum::Ok);
        EXPECT_EQ(LayerFactory::FindLayer(*layout, u"start/quests", area), LFResultEnum::Ok);
        const math::Rect rect = area.rect.ToFloat();
        std::vector<float> places;
        for (const layer::TextLayer* text : FindShown<layer::TextLayer>()) {
            if (const auto* cell = dynamic_cast<const layer::ImageLayer*>(text->GetParent())) {
                places.push_back((cell->GetX() + cell->GetWidth() / 2 - rect.x) / rect.width);
            }
        }
        return places;
    }

    static auto StandAt(const std::vector<float>& places) {
        // Pointwise also compares the lengths, so a cell too many or too few fails as a misplaced
        // one does.
        return testing::Pointwise(testing::FloatNear(0.005f), places);
    }

    static std::vector<unsigned> StarUnits() {
        std::vector<unsigned> units;
        for (const ProgressLayer* star : FindShown<ProgressLayer>()) {
            units.push_back(star->GetValue());
        }
        return units;
    }
};

TEST_F(StartEnd, TheFirstLevelLeadsThroughTheShopToTheSecondAndOnToTheLevelSelect) {
    SetShortLevels(3);
    SetPlayer();
    StartInMenu();
    ClickLayer(u"main_menu", u"buttons/play/in");
    WaitFor<LevelStartDialog>();
    EXPECT_THAT(ShownTexts(), IsSupersetOf({Text("LevelTitle") + " 1-1", Text("Level_1_1_Description")}));
    // The shop is not offered before the first level; from the second one on the button is
    // expected.
    EXPECT_FALSE(ShowsButton(u"start_end", u"start/upgrades/in"));
    BeginLevel();
    PlayToSummary("rr");
    const int crystals = GetProgress().GetCrystals();
    EXPECT_GT(crystals, 0);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({Text("WinnerTitle"), std::to_string(crystals)}));

    ChooseInSummary(u"next");
    WaitFor<UpgradeDialog>();
    EXPECT_THAT(ShownTexts(), Contains(std::to_string(crystals)));
    ClickLayer(u"upgrade", u"done/in");
    EXPECT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), 1);
    EXPECT_TRUE(ShowsButton(u"start_end", u"start/upgrades/in"));
    BeginLevel();
    PlayToSummary("rg");

    ChooseInSummary(u"next");
    // Unlike after the first level, no shop comes between the summary and the next start dialog.
    EXPECT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), 2);
    ClickLayer(u"start_end", u"start/menu/in");
    WaitFor<LevelSelectDialog>();
    EXPECT_NE(FindFrame<MainMenu>(), nullptr);
    // Three stars for "rr" and one for "rg" make 4, out of 20 levels with 3 stars each.
    EXPECT_THAT(ShownTexts(), Contains("4/60"));
    ClickLayer(u"level_select", u"upgrades/in");
    WaitFor<UpgradeDialog>();
    ClickLayer(u"upgrade", u"done/in");
    WaitFor<LevelSelectDialog>();
    // The shop has given way to the level select again, so the round trip must not leave a second
    // dialog open.
    EXPECT_EQ(Services().navigator->GetOpenCount(), 1);
}

TEST_F(StartEnd, OnlyStarsBeyondTheBestSoFarArePaidAndALostLevelLeadsNowhere) {
    SetShortLevels(1);
    SetPlayer();
    StartInLevel(0);
    struct Attempt {
        std::string_view moves;
        int bestStars;
        bool won;
        bool paid;
    };
    // The order matters, as each attempt builds on the best result so far: the loss pays nothing,
    // the first star and the rise from 1 to 3 are paid, and the last win with fewer stars neither
    // pays nor lowers the best.
    const Attempt attempts[] = {
        {"gg", 0, false, false}, {"rg", 1, true, true}, {"rr", 3, true, true}, {"rg", 3, true, false}};
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.moves);
        AwaitState(GameFieldState::Playing);
        // Taken once the level is being played, so the difference is what this attempt alone has
        // earned.
        const int before = GetProgress().GetCrystals();
        PlayToSummary(attempt.moves);
        const int earned = GetProgress().GetCrystals() - before;
        EXPECT_EQ(earned > 0, attempt.paid);
        EXPECT_EQ(GetProgress().GetLevelStars(0), attempt.bestStars);
        EXPECT_THAT(ShownTexts(),
                    IsSupersetOf({Text(attempt.won ? "WinnerTitle" : "LoserTitle"), std::to_string(earned)}));
        EXPECT_EQ(ShowsButton(u"start_end", u"end/next/next_in"), attempt.won);
        // The crystals are booked by the time the summary opens; its counting on the screen must
        // not book them again.
        RunFor(kChoreographySeconds);
        EXPECT_EQ(GetProgress().GetCrystals(), before + earned);
        // Restart leads back into the level, which the wait at the top of the loop relies on.
        ChooseInSummary(u"restart");
    }
}

TEST_F(StartEnd, StarsWithTheirCrystalsAndAStepWithItsPriceEachReachTheDiskInOneWholeSave) {
    SetShortLevels(3);
    SetPlayer();
    StartInLevel(0);
    test::StoreSaves saves(GetAppData().Path() / kProfilesFile);
    PlayToSummary("rr");
    ASSERT_EQ(GetProgress().GetLevelStars(0), 3);
    ASSERT_GT(GetProgress().GetCrystals(), 0);
    EXPECT_TRUE(saves.SavedOnceWithAllOf(GetProgress()));

    ChooseInSummary(u"next");
    WaitFor<UpgradeDialog>();
    // Takes out the saves made so far, so that the next check is about the bought step alone.
    saves.Take();
    ClickLayer(u"upgrade", u"level/plus_in");
    ASSERT_EQ(GetProgress().GetUpgradeLevel(UpgradeKind::Time), 1);
    EXPECT_TRUE(saves.SavedOnceWithAllOf(GetProgress()));
}

TEST_F(StartEnd, AfterTheVeryLastLevelTheLastChapterIsShown) {
    constexpr int kLevels = kChapterCount * kLevelsPerChapter;
    SetShortLevels(kLevels);
    // With all levels but the last one won, the win below completes the last chapter: 19 * 3 + 3 =
    // 60 stars.
    SetPlayer(0, Won(kLevels - 1));
    StartInLevel(kLevels - 1);
    PlayToSummary("rr");
    ChooseInSummary(u"next");
    EXPECT_EQ(WaitFor<LevelSelectDialog>().GetChapter(), kChapterCount - 1);
    EXPECT_THAT(ShownTexts(), Contains("60/60"));
    EXPECT_FALSE(ShowsButton(u"level_select", u"arrow_right/in"));

    // Levels are clicked by their index within the shown chapter, so 19 stands for 8-20.
    ClickLevel(kLevelsPerChapter - 1);
    WaitFor<LevelStartDialog>();
    EXPECT_THAT(ShownTexts(), Contains(Text("LevelTitle") + " 8-20"));
}

TEST_F(StartEnd, QuestsComeInOneByOneAndMakeRoomForEachOther) {
    SetLevels({"num='1' moves='9' time='0' chips='3' A1='11' A2='22' S1='5000'"});
    SetPlayer();
    StartInMenu();
    ClickLayer(u"main_menu", u"buttons/play/in");
    WaitFor<LevelStartDialog>();
    // With n cells shown, cell k stands at k / (n + 1) of the width. The checks fall at about
    // 0.55, 1.55 and 2.75 seconds, each after one more cell has come in and the earlier ones have
    // moved aside.
    RunFor(0.55f);
    EXPECT_THAT(CellPlaces(), StandAt({1.0f / 2}));
    RunFor(1.0f);
    EXPECT_THAT(CellPlaces(), StandAt({1.0f / 3, 2.0f / 3}));
    RunFor(1.2f);
    EXPECT_THAT(CellPlaces(), StandAt({1.0f / 4, 1.0f / 2, 3.0f / 4}));
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"11", "22", "5000"}));
}

TEST_F(StartEnd, TheStarsFillAsTheQuestsAreCountedAndEndWhereTheResultDoes) {
    SetPlayer();
    StartInMenu();
    // A star holds 7 units, and the three together show the progress summed over the quests,
    // rounded down. For 30 and 15 and 0 out of 90 that is 45 / 90 * 21 = 10.5, so 10 units, split
    // into 7 and 3. Without quests the stars stay empty.
    const std::pair<std::vector<int>, std::vector<unsigned>> cases[] = {
        {{}, {0, 0, 0}},       {{9}, {6, 0, 0}},          {{10}, {7, 0, 0}},        {{30, 29}, {7, 7, 6}},
        {{30, 30}, {7, 7, 7}}, {{10, 10, 10}, {7, 0, 0}}, {{30, 15, 0}, {7, 3, 0}}, {{30, 30, 30}, {7, 7, 7}},
    };
    for (const auto& [progresses, units] : cases) {
        SCOPED_TRACE(testing::PrintToString(progresses));
        LevelResult result;
        result.score = 12345;
        for (const int progress : progresses) {
            result.AddQuest(QuestKind::AnyChips, 30, progress);
        }
        ASSERT_EQ(Services().navigator->OpenLevelSummary(0, result, nullptr), LFResultEnum::Ok);
        WaitFor<LevelSummaryDialog>();
        EXPECT_THAT(StarUnits(), ElementsAre(0, 0, 0));
        RunFor(kChoreographySeconds);
        EXPECT_EQ(StarUnits(), units);
        EXPECT_THAT(ShownTexts(), Contains("12345"));
        ChooseInSummary(u"restart");
        // The summary was opened from the menu without a level beneath it, so leaving it brings
        // the main menu back for the next case.
        WaitFor<MainMenu>();
    }
}

TEST_F(StartEnd, AShopThatCannotBeBuiltDoesNotStrandThePlayerInTheFinishedLevel) {
    // Removed before the start, so the shop's layout is already gone when the summary asks for it.
    GetContent().Remove("data/gui/upgrade");
    SetShortLevels(2);
    SetPlayer();
    StartInLevel(0);
    PlayToSummary("rr");
    ChooseInSummary(u"next");
    WaitFor<MainMenu>();
    EXPECT_THAT(GetLog(), HasSubstr("data/gui/upgrade"));
    // The result is kept although the way on from the summary failed.
    EXPECT_EQ(GetProgress().GetLevelStars(0), 3);
}

} // namespace
