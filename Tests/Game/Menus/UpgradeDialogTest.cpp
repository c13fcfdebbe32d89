/*
 * Drives the upgrade shop through its carousel and plus button, and checks titles, prices,
 * crystals and bought levels against the upgrade tables. Most checks set the balance directly and
 * run a frame, so the open dialog shows the state that the next click meets. The last test follows
 * a bought step into a level.
 */
#include "Game/Level/Tables/GameConfig.h"
#include "Tests/Game/Menus/CampaignTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class Shop : public test::CampaignTest {
protected:
    // Two won levels open the third, which the last test enters.
    void SetUp() override { SetPlayer(0, Won(2)); }

    void Enter() {
        StartInLevelSelect();
        ClickLayer(u"level_select", u"upgrades/in");
        WaitFor<UpgradeDialog>();
    }

    void Give(int crystals) {
        // Sets the balance rather than adding to it; the frame after it lets the dialog take up
        // the new amount.
        GetProgress().SetCrystals(crystals);
        Step();
    }

    void ClickPlus() { ClickLayer(u"upgrade", u"level/plus_in"); }
    static bool ShowsPlus() { return ShowsButton(u"upgrade", u"level/plus_in"); }
    static int Cost(UpgradeKind kind, int level) { return Services().config->GetUpgrades().GetCost(kind, level); }
    static std::string Title(UpgradeKind kind) {
        return Text("LevelSelectBonusTitle" + std::to_string(static_cast<int>(kind)));
    }
};

TEST_F(Shop, TheCarouselSnapsToTheNearestIconAndNeverBeyondItsEnds) {
    Enter();
    // Each turn starts where the one before ended. From the first icon 127 falls back and 128 goes
    // on to the next, while -300 at the first icon and 450 at the last one change nothing.
    const std::pair<float, UpgradeKind> turns[] = {
        {-300.0f, UpgradeKind::Time},      {127.0f, UpgradeKind::Time}, {128.0f, UpgradeKind::Lightning},
        {-128.0f, UpgradeKind::Lightning}, {450.0f, UpgradeKind::Bomb}, {450.0f, UpgradeKind::SlotMachine},
        {450.0f, UpgradeKind::Luck},       {450.0f, UpgradeKind::Luck}, {-200.0f, UpgradeKind::SlotMachine},
    };
    for (const auto& [distance, kind] : turns) {
        TurnCarousel(distance);
        EXPECT_THAT(ShownTexts(), Contains(Title(kind))) << distance;
    }
}

TEST_F(Shop, SellsEveryUpgradeStepByStepForExactlyItsPrice) {
    Enter();
    for (int index = 0; index < kUpgradeKindCount; ++index) {
        const auto kind = static_cast<UpgradeKind>(index);
        const std::string description = "LevelSelectBonus" + std::to_string(index) + "_";
        for (int level = 0; level < kMaxUpgradeLevel; ++level) {
            SCOPED_TRACE(description + std::to_string(level));
            // The cost is asked for by the level to be reached, hence one more than the present
            // level.
            const int price = Cost(kind, level + 1);
            Give(price - 1);
            EXPECT_THAT(ShownTexts(), IsSupersetOf({Title(kind), Text(description + std::to_string(level)),
                                                    std::to_string(price), std::to_string(price - 1)}));
            // One crystal short hides the button, and a click on its place must buy nothing
            // either.
            EXPECT_FALSE(ShowsPlus());
            ClickPlus();
            ASSERT_EQ(GetProgress().GetUpgradeLevel(kind), level);

            Give(price);
            EXPECT_TRUE(ShowsPlus());
            ClickPlus();
            ASSERT_EQ(GetProgress().GetUpgradeLevel(kind), level + 1);
            // Paying the exact price leaves nothing, so a step charged at any other amount would
            // show here.
            EXPECT_EQ(GetProgress().GetCrystals(), 0);
        }
        Give(9999);
        // Calls the purchase directly, as the button is hidden at the highest level and a click
        // would not show whether the purchase itself refuses.
        FindFrame<UpgradeDialog>()->Buy();
        EXPECT_EQ(GetProgress().GetCrystals(), 9999);
        EXPECT_FALSE(ShowsPlus());
        EXPECT_THAT(ShownTexts(), IsSupersetOf({Text(description + "5"), Text("FullBonusPriceText")}));
        // Brings up the next kind, which the next round of the loop expects in the middle.
        TurnCarousel(kIconDistance);
    }
}

TEST_F(Shop, BetweenTwoIconsNothingIsOfferedBoughtOrHeard) {
    // The log tells when this sound is first played.
    GetContent().Replace("data/sounds.ini", "upgrade_increase=absent_chime.ogg\n");
    Enter();
    Give(9999);
    PullCarousel(kIconDistance / 2);
    EXPECT_THAT(ShownTexts(), Not(Contains(testing::AnyOf(Title(UpgradeKind::Time), Title(UpgradeKind::Lightning)))));

    // The plus button can be reached while the carousel is still on its way.
    SetFrameSeconds(0.001f);
    Release();
    ASSERT_TRUE(ShowsPlus());
    ClickPlus();
    EXPECT_EQ(GetProgress().GetCrystals(), 9999);
    EXPECT_THAT(GetLog(), Not(HasSubstr("absent_chime")));

    // The second click finds Lightning in place, so it buys, and the missing sound file is named.
    ClickPlus();
    EXPECT_EQ(GetProgress().GetUpgradeLevel(UpgradeKind::Lightning), 1);
    EXPECT_THAT(GetLog(), HasSubstr("absent_chime"));
}

TEST_F(Shop, MovesBoughtBeforeALevelAreThereInItAndAfterARestart) {
    SetShortLevels(3);
    StartInLevelSelect();
    // The short levels have 2 moves, to which the bought step adds its value.
    const int moves = 2 + Services().config->GetUpgrades().GetValue(UpgradeKind::Time, 1);
    // Without a gain the later comparisons would hold even if the upgrade were ignored.
    ASSERT_GT(moves, 2);
    Give(Cost(UpgradeKind::Time, 1) + 3);
    ClickLevel(2);
    WaitFor<LevelStartDialog>();
    ClickLayer(u"start_end", u"start/upgrades/in");
    WaitFor<UpgradeDialog>();
    ClickPlus();
    ClickLayer(u"upgrade", u"done/in");
    EXPECT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), 2);
    BeginLevel();
    EXPECT_EQ(GetField().GetTimeLine().GetMovesLeft(), moves);

    // Enters the level again without a visit to the shop, so the moves must come from the stored
    // upgrade. The 3 crystals left show that it was paid for once.
    EXPECT_EQ(StartInLevel(2).GetTimeLine().GetMovesLeft(), moves);
    EXPECT_EQ(GetProgress().GetCrystals(), 3);
}

} // namespace
