/*
 * Checks the slot machine inside a running level: what a spin pays and when, how the colour slots
 * and prize flashes look meanwhile, and how the fifth slot is bought. A typical test begins a
 * level, rigs the reels, fills the four colour slots, which starts the spin, and compares score,
 * moves, time or crystals once the spin is over. Rigging comes before the red move that completes
 * the filling.
 */
#include "Tests/Game/Level/LevelTest.h"
#include "Tests/Support/StoreSaves.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using enum SlotSymbol;
using EffectState = StandingEffect::Emitter::State;

// Four moves of three chips at 150 points each, 600 in all, which each filling adds to the score
// before a prize is paid.
constexpr int kPointsOfFilling = 4 * 150;
constexpr std::u16string_view kNoCount;

class Slots : public test::LevelTest {
protected:
    // Null while the offer is closed, which the tests use to see whether a click opened or closed
    // it.
    BuyBonusDialog* GetOffer() const { return FindFrame<BuyBonusDialog>(); }

    // The extra frame lets the game act on the click before the test looks at the result.
    void ClickOn(std::u16string_view layer) {
        ClickLayer(u"interface", layer);
        Step();
    }
    void ClickFifthSlot() { ClickOn(u"slot/buy_slot/slot_buy_back"); }
    void ClickBuy() { ClickOn(u"slot/buy/in"); }
};

TEST_F(Slots, EachSymbolPaysOnceByTheNumberOfItsReels) {
    BeginPlay("moves='20' time='0' chips='4' A1='100' C1='9'");
    RigReels({Time, Score, Time, Luck});
    FillSlots();
    EXPECT_EQ(GetScore(), kPointsOfFilling);
    FinishSpin();
    // Four moves are spent on the filling and the two Time symbols give two back: 18.
    EXPECT_EQ(GetMovesLeft(), 20 - 4 + 2);
    EXPECT_EQ(GetScore(), kPointsOfFilling + 1000);
    // One Luck is worth 10 and lands on either quest. The first goes from 3 to 13; the second goes
    // from 1 to its target of 9, and the rest is lost.
    EXPECT_THAT(GetQuestProgress(), testing::AnyOf(ElementsAre(3 + 10, 1), ElementsAre(3, 9)));

    // Five symbols are rigged, but the fifth slot is not bought, so four reels pay four crystals.
    RigReels({Crystal, Crystal, Crystal, Crystal, Crystal});
    FillSlots();
    FinishSpin();
    EXPECT_EQ(GetProgress().GetCrystals(), 4);
}

TEST_F(Slots, ASlotThatIsShownCountsDownFromItsColoursNextChipOn) {
    BeginPlay("moves='20' time='0' chips='4' A1='100'");
    const auto expectShown = [this](std::string_view when) {
        for (const ColorSlot& slot : GetSlots().GetSlots()) {
            EXPECT_TRUE(slot.IsFillShown() && slot.IsGemShown()) << when;
            EXPECT_EQ(slot.GetShownCount(), kNoCount) << when;
        }
    };
    expectShown("at the start, though three chips are missing");
    RigReels({Score, Score, Score, Score});
    FillSlots();
    for (const ColorSlot& slot : GetSlots().GetSlots()) {
        EXPECT_FALSE(slot.IsFillShown() || slot.IsGemShown()) << "in the spin";
        EXPECT_EQ(slot.GetShownCount(), kNoCount) << "in the spin";
    }
    FinishSpin();
    expectShown("after the spin");

    const ColorSlot& green = GetSlots().GetSlots().front();
    ASSERT_EQ(green.GetColour(), ChipColor::Green);
    StartMove('g', 3);
    // Three chips bring the count to 2, then 1; the third fills the slot, which hides the gem and
    // the count instead of showing a zero.
    for (const std::u16string_view count : {u"2", u"1"}) {
        ASSERT_TRUE(RunUntil([&] { return green.GetShownCount() == count; }, 2.0f));
        EXPECT_TRUE(green.IsGemShown());
    }
    FinishMove();
    EXPECT_TRUE(green.IsFillShown());
    EXPECT_FALSE(green.IsGemShown());
    EXPECT_EQ(green.GetShownCount(), kNoCount);
    for (const ColorSlot& slot : GetSlots().GetSlots().subspan(1)) {
        EXPECT_EQ(slot.GetShownCount(), kNoCount) << "A chip counts only in its own colour";
    }
}

TEST_F(Slots, TheLandingShowsEverySlotAgainWithoutItsCount) {
    BeginPlay("moves='20' time='0' chips='4' A1='100'");
    RigReels({Score, Score, Score, Score});
    FillSlots();
    const ColorSlot& green = GetSlots().GetSlots().front();
    ASSERT_TRUE(RunUntil([&] { return green.IsFillShown(); }, 5.0f)) << "the reels stop";
    // The move below must fall between the stop of the reels and the end of the spin; this makes
    // sure that the gap is still open.
    ASSERT_FALSE(GetSlots().IsIdle());
    Move('g', 3);
    ASSERT_FALSE(green.IsGemShown()) << "the slot is full";
    // Green was filled during the landing, yet the end of the spin shows its gem again like the
    // others.
    FinishSpin();
    for (const ColorSlot& slot : GetSlots().GetSlots()) {
        EXPECT_TRUE(slot.IsFillShown() && slot.IsGemShown());
        EXPECT_EQ(slot.GetShownCount(), kNoCount);
    }
}

TEST_F(Slots, TheFirstPrizeToLandPlaysItsFlashAndNoLaunchOrLandingCutsAFlashShort) {
    // Here a flash outlasts two spins, so that every later launch and landing finds it under way.
    constexpr double kFlashSeconds = 20.0;
    constexpr double kSwellAndFlightSeconds = 1.5;
    // Edited before the level is launched, so that its flashes are built from the longer life.
    GetContent().Edit("data/fx/fx2.ptc", R"(life="0.4..0.6" speed="150..220")", R"(life="20" speed="150..220")");
    BeginPlay("moves='20' time='0' chips='4' A1='100'");
    constexpr std::size_t kReels = 4;
    const auto flashOf = [this](std::size_t reel) {
        const render::ParticleEmitter* flash = GetSlots().GetPrizeIcon(reel).GetFlash().GetEmitter();
        // A reel without an emitter counts as stopped, so allStopped need not tell the two apart.
        return flash != nullptr ? flash->GetState() : EffectState::Stopped;
    };
    const auto allStopped = [&] {
        for (std::size_t reel = 0; reel < kReels; ++reel) {
            if (flashOf(reel) != EffectState::Stopped) {
                return false;
            }
        }
        return true;
    };
    // Four equal symbols make one prize: the icon of reel 0 lands and its flash plays on, while
    // the other three icons end without landing and their flashes are left to run out.
    const auto spinAndLand = [&](std::string_view which) {
        RigReels({Score, Score, Score, Score});
        FillSlots();
        FinishSpin();
        const SlotPrizeIcon& first = GetSlots().GetPrizeIcon(0);
        EXPECT_TRUE(first.HasLanded()) << which;
        EXPECT_FALSE(first.IsActive()) << which;
        EXPECT_EQ(flashOf(0), EffectState::Playing) << which;
        for (std::size_t reel = 1; reel < kReels; ++reel) {
            EXPECT_FALSE(GetSlots().GetPrizeIcon(reel).HasLanded()) << which << reel;
            EXPECT_FALSE(GetSlots().GetPrizeIcon(reel).IsActive()) << which << reel;
            EXPECT_EQ(flashOf(reel), EffectState::Interrupting) << which << reel;
        }
    };
    ASSERT_TRUE(RunUntil(allStopped, 2 * kFlashSeconds)) << "The flashes of the machine's building run out";

    spinAndLand("first spin, reel ");
    // The spin has just ended, so its launch lies a swell and a flight, 1.5 s, back.
    const double firstLaunch = GetSecondsRun() - kSwellAndFlightSeconds;
    spinAndLand("second spin, reel ");
    // The second spin must end within the 20 s of the first flashes, or it would not have met them
    // under way.
    ASSERT_LT(GetSecondsRun(), firstLaunch + kFlashSeconds);
    ASSERT_TRUE(RunUntil(allStopped, 2 * kFlashSeconds));
    // Had the second launch started the flashes anew, they would end later than 20 s after the
    // first.
    EXPECT_NEAR(GetSecondsRun(), firstLaunch + kFlashSeconds, 0.1) << "The particles of the first launch end them";
}

TEST_F(Slots, LuckPaysPointsWhenOnlyTheScoreIsLeftAndAPrizeCanWinTheLevel) {
    // The filling completes the first quest and uses up all four moves at 600 points. Two Luck
    // symbols then pay 2 * 2000, and 4600 passes the 4000 asked for, so the level is won without a
    // move left.
    BeginPlay("moves='4' time='0' chips='4' A1='3' S1='4000'");
    RigReels({Luck, Luck, Crystal, Crystal});
    FillSlots();
    FinishSpin();
    EXPECT_EQ(GetScore(), kPointsOfFilling + 4000);
    EXPECT_TRUE(ShowsBanner(u"QuestsDone"));
}

TEST_F(Slots, TheLastMoveWaitsForTheSpinWhoseMovesContinueTheLevel) {
    BeginPlay("moves='4' time='0' chips='4' A1='100'");
    RigReels({Time, Time, Time, Time});
    FillSlots();
    Move('r', 3);
    EXPECT_EQ(GetScore(), kPointsOfFilling) << "No path is taken meanwhile";
    FinishSpin();
    // The filling left no moves, and four Time symbols give four, just enough for another filling.
    EXPECT_EQ(GetMovesLeft(), 4);

    RigReels({Score, Score, Score, Score});
    FillSlots();
    EXPECT_EQ(GetState(), State::Playing);
    FinishSpin();
    EXPECT_TRUE(ShowsBanner(u"MovesGone"));
    EXPECT_EQ(GetScore(), 2 * kPointsOfFilling + 4000);
}

TEST_F(Slots, TheEndOfTimeWaitsForTheSpinWhoseSecondsContinueTheLevel) {
    BeginPlay("moves='0' time='10' chips='4' A1='100'");
    // Three slots are filled early and the fourth in the last second, so that the time runs out
    // while the reels turn. The level must stay in play with its input blocked until the spin has
    // paid.
    const auto spinPastTheEnd = [this] {
        Move('g', 3);
        Move('y', 3);
        Move('b', 3);
        ASSERT_TRUE(RunUntil([this] { return GetTimeLeft() < 1.0f; }));
        Move('r', 3);
        ASSERT_TRUE(RunUntil([this] { return GetTimeLeft() == 0.0f; }));
        EXPECT_EQ(GetState(), State::Playing);
        EXPECT_TRUE(GetBoard().IsInputBlocked());
        FinishSpin();
    };
    RigReels({Time, Crystal, Time, Crystal});
    spinPastTheEnd();
    // Two Time symbols give 2 * 5 s on top of zero, so the second pass starts with the same ten
    // seconds.
    EXPECT_EQ(GetTimeLeft(), 10.0f);

    RigReels({Score, Score, Score, Score});
    spinPastTheEnd();
    EXPECT_TRUE(ShowsBanner(u"TimeGone"));
}

TEST_F(Slots, AResultDuringTheShuffleIsPaidWhenPlayResumes) {
    BeginPlay("moves='9' time='0' chips='4' S1='4000'");
    RigReels({Score, Score, Score, Score});
    FillSlots();
    // Two seconds into the spin the board loses its last path, so that the shuffle is still under
    // way when the reels come to rest.
    RunFor(2.0f);
    LeaveNoMove();
    FinishSpin();
    ASSERT_THAT(GetState(), testing::AnyOf(State::ShuffleBanner, State::Shuffling));
    // The 4000 points are held back: the score stays at 600 until the shuffle is over, then
    // becomes 4600 and completes the quest.
    EXPECT_EQ(GetScore(), kPointsOfFilling);

    AwaitState(State::QuestsDoneBanner);
    EXPECT_FALSE(GetBoard().IsShuffling());
    EXPECT_EQ(GetScore(), kPointsOfFilling + 4000);
}

TEST_F(Slots, ASpinThatIsOvertakenNeverPays) {
    BeginPlay("moves='20' time='0' chips='4' C1='9'");
    RigReels({Crystal, Crystal, Crystal, Crystal});
    FillSlots();
    RigReels({Score, Score, Score, Score});
    // The second filling ends while the first spin is still turning and replaces it.
    FillSlots();
    FinishSpin();
    // Gives a late payment by the first spin time to show up.
    RunFor(5.0f);
    EXPECT_EQ(GetProgress().GetCrystals(), 0);
    EXPECT_EQ(GetScore(), 2 * kPointsOfFilling + 4000);
    // Two fillings, but one finished spin, so the quest advances by one.
    EXPECT_THAT(GetQuestProgress(), ElementsAre(1));
}

TEST_F(Slots, TheFifthSlotCostsFiveCrystalsAndStaysBought) {
    const std::string level = "moves='20' time='0' chips='4' A1='100'";
    BeginPlay(level);
    GetProgress().SetCrystals(4);
    ClickFifthSlot();
    ASSERT_NE(GetOffer(), nullptr);
    EXPECT_EQ(GetOffer()->GetHint(), LayerFactory::GuiText(u"SlotNoGems"));
    // With four crystals the purchase is refused and the offer stays open.
    ClickBuy();
    EXPECT_NE(GetOffer(), nullptr);
    ClickAt({-160.0f, 10.0f});
    ASSERT_EQ(GetOffer(), nullptr) << "A click on the background closes it";

    GetProgress().SetCrystals(6);
    ClickFifthSlot();
    ASSERT_NE(GetOffer(), nullptr);
    EXPECT_EQ(GetOffer()->GetHint(), LayerFactory::GuiText(u"SlotWithGems"));
    ClickBuy();
    // The slot is now bought, so a click on it opens no offer, and 6 - 5 leaves one crystal.
    ClickFifthSlot();
    EXPECT_EQ(GetOffer(), nullptr);
    EXPECT_EQ(GetProgress().GetCrystals(), 1);

    BeginPlay(level); // The program starts again.
    RigReels({Crystal, Crystal, Crystal, Crystal, Crystal});
    FillSlots();
    FinishSpin();
    // Five crystals are paid only if the fifth reel takes part, which shows that the purchase
    // outlived the restart.
    EXPECT_EQ(GetProgress().GetCrystals(), 1 + 5);
}

TEST_F(Slots, TheFifthSlotWithItsPriceAndASpinWithItsCrystalsEachReachTheDiskInOneWholeSave) {
    BeginPlay("moves='20' time='0' chips='4' A1='100'");
    GetProgress().SetCrystals(5);
    // Watches from here on, after the test has set the crystals itself, so that this change is not
    // taken for a save of the purchase.
    test::StoreSaves saves(GetAppData().Path() / kProfilesFile);
    ClickFifthSlot();
    ClickBuy();
    ASSERT_TRUE(GetProgress().IsSlotBought(kLevelIndex));
    // The slot and its price belong in the same save; a file written between the two would hold
    // one without the other.
    EXPECT_TRUE(saves.SavedOnceWithAllOf(GetProgress()));

    RigReels({Crystal, Time, Crystal, Score, Crystal});
    FillSlots();
    FinishSpin();
    // The purchase left zero crystals, and three of the five reels show one each.
    ASSERT_EQ(GetProgress().GetCrystals(), 3);
    EXPECT_TRUE(saves.SavedOnceWithAllOf(GetProgress()));
}

TEST_F(Slots, ASlotBoughtInMidSpinJoinsAtTheNextSpin) {
    BeginPlay("moves='20' time='0' chips='4' A1='100'");
    GetProgress().SetCrystals(5);
    RigReels({Score, Score, Score, Score, Score});
    FillSlots();
    ClickFifthSlot();
    EXPECT_EQ(GetOffer(), nullptr) << "It is not offered during a spin";
    FinishSpin();

    // So the offer must be opened between the release of a path and the chip that starts the spin.
    Move('g', 3);
    Move('y', 3);
    Move('b', 3);
    RigReels({Crystal, Crystal, Crystal, Crystal, Crystal});
    // Short frames leave room for the click before the last red chip is counted; once the spin has
    // started, no offer would open.
    SetFrameSeconds(0.005f);
    StartMove('r', 3);
    ClickFifthSlot();
    SetFrameSeconds(0.02f);
    FinishMove();
    ASSERT_FALSE(GetSlots().IsIdle());
    ClickBuy();
    ASSERT_EQ(GetProgress().GetCrystals(), 0);
    FinishSpin();
    // The spin began with four reels and pays four crystals, although the fifth slot was paid for
    // while it ran. The next one pays five.
    EXPECT_EQ(GetProgress().GetCrystals(), 4);

    RigReels({Crystal, Crystal, Crystal, Crystal, Crystal});
    FillSlots();
    FinishSpin();
    EXPECT_EQ(GetProgress().GetCrystals(), 4 + 5);
}

} // namespace
