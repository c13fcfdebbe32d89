/*
 * Has a bot play the entire campaign through the menus and keeps separate books of stars, crystals
 * and upgrades. PlayChapter wins the levels in order, Shop spends the crystals, and
 * EarnNextChapter replays weak levels until the next chapter opens. These helpers hand over to one
 * another by the dialog that is on screen, so their order matters. The books are compared with the
 * profile after each level, and again after the game has been closed and started anew.
 */
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Tests/Game/Menus/CampaignTest.h"
#include "Tests/Support/Bot.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

namespace {

using Skill = test::Bot::Skill;

// The index is the number of stars, and the amounts are totals, not additions: going from one star
// to three brings 30 - 5 = 25.
constexpr std::array<int, kMaxStars + 1> kCrystalsForStars = {0, 5, 15, 30};

// Reads the first two fields of Linux's statm, which count pages; 1000 resident pages of 4096
// bytes give 4000. If the file cannot be opened, the result is 0.
long ResidentKilobytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

/// A new player's way through the game by its real menus, with books of its own to hold against the profile.
class WholeCampaign : public test::CampaignTest {
protected:
    void BeginAsNewPlayer() {
        SetFrameSeconds(test::Bot::kFrameSeconds);
        StartInMenu();
        ClickLayer(u"main_menu", u"buttons/play/in");
        WaitFor<ProfilesDialog>();
        Type(u"Ada");
        ClickLayer(u"profile", u"profiles/done/in", {0.0f, 215.0f});
        ClickLayer(u"profile", u"buttons/next/in");
    }

    /// From the first level's start dialog to the level select.
    void PlayChapter(int chapter, Skill skill) {
        for (int level = chapter * kLevelsPerChapter; level < (chapter + 1) * kLevelsPerChapter; ++level) {
            ASSERT_EQ(WaitFor<LevelStartDialog>().GetLevelIndex(), level);
            ClickLayer(u"start_end", u"start/done/in");
            // Play returns the stars, and 0 means a lost level. Four losses are followed by a
            // restart, and the fifth fails the test.
            for (int attempt = 1; Play(level, skill) == 0; ++attempt) {
                ASSERT_LT(attempt, 5) << "Level " << level + 1;
                ChooseInSummary(u"restart");
            }
            ChooseInSummary(u"next");
            // After the very first level the way to the next one leads through the shop, so it has
            // to be left before the next start dialog can appear.
            if (level == 0) {
                Shop();
            }
        }
    }

    /// Replays the chapter's weakest levels until the next chapter opens.
    void EarnNextChapter(int chapter) {
        const auto first = mStars.begin() + chapter * kLevelsPerChapter;
        const auto last = first + kLevelsPerChapter;
        // Play updates mStars, so the sum is taken afresh on each pass. The chapter must still be
        // locked while the stars fall short, which tests the lock from both sides.
        while (std::accumulate(first, last, 0) < Services().config->GetStarsToUnlockCluster()) {
            ASSERT_TRUE(GetProgress().IsClusterLocked(chapter + 1));
            // The count runs over the whole campaign, so that replays which bring no stars cannot
            // go on for ever.
            ASSERT_LT(++mReplays, 60);
            // Among equally weak levels this picks the first.
            const auto level = static_cast<int>(std::min_element(first, last) - mStars.begin());
            Choose(level);
            WaitFor<LevelStartDialog>();
            ClickLayer(u"start_end", u"start/done/in");
            Play(level, Skill::Attentive);
            ChooseInSummary(u"menu");
        }
    }

    void Choose(int level) {
        const int chapter = level / kLevelsPerChapter;
        // Turns one chapter per click and waits a second before it looks again.
        for (const auto& dialog = WaitFor<LevelSelectDialog>(); dialog.GetChapter() != chapter; RunFor(1.0f)) {
            ClickLayer(u"level_select", dialog.GetChapter() < chapter ? u"arrow_right/in" : u"arrow_left/in");
        }
        ClickLevel(level % kLevelsPerChapter);
    }

    /// Buys all that the crystals pay for, and leaves the shop.
    void Shop() {
        ReadTutorial();
        WaitFor<UpgradeDialog>();
        // Tracks which upgrade the carousel shows; the shop is taken to open at the first one.
        int shown = 0;
        // The offer is looked up again after each purchase, because a purchase changes both the
        // next step and the crystals left.
        for (auto offer = test::FindNextUpgrade(); offer && offer->price <= mCrystals;
             offer = test::FindNextUpgrade()) {
            const int kind = static_cast<int>(offer->kind);
            // Turns one icon at a time towards the wanted kind: from 0 to 2 takes two turns
            // forward.
            for (; shown != kind; shown += shown < kind ? 1 : -1) {
                TurnCarousel(shown < kind ? kIconDistance : -kIconDistance);
            }
            ClickLayer(u"upgrade", u"level/plus_in");
            mCrystals -= offer->price;
            ASSERT_EQ(GetProgress().GetUpgradeLevel(offer->kind), ++mUpgrades.at(static_cast<std::size_t>(kind)));
        }
        ClickLayer(u"upgrade", u"done/in");
    }

    std::array<int, kLevelCount> mStars = {};
    std::array<int, kUpgradeKindCount> mUpgrades = {};
    int mCrystals = 0;
    int mReplays = 0;

private:
    /// Up to the summary.
    int Play(int level, Skill skill) {
        AwaitState(GameFieldState::Playing);
        ReadTutorial();
        // The number of the play is passed on as well, so a second attempt does not repeat the
        // first one's.
        test::Bot(*this, skill, ++mPlays).PlayLevel();

        // Only the slot machine pays before the summary, and a last spin may still pay or count during the outro.
        const SlotMachine* machine = GetField().GetSlotMachine();
        if (machine != nullptr) {
            // The machine can only have added to the balance since the last check. What it paid
            // cannot be foreseen, so the books take over the profile's figure.
            EXPECT_GE(GetProgress().GetCrystals(), mCrystals);
            mCrystals = GetProgress().GetCrystals();
        }
        // Noted before the summary, since by then the reels may have stopped and the payment could
        // not be told from a mistake.
        const bool spinning = machine != nullptr && !machine->IsIdle();
        AwaitState(GameFieldState::Summary);
        LevelResult result;
        GetField().GetQuestPanel().FillResult(result);
        WaitFor<LevelSummaryDialog>();

        int& best = mStars.at(static_cast<std::size_t>(level));
        // Takes out what the old best result was worth and puts in the new best, so a worse replay
        // changes nothing.
        mCrystals -= kCrystalsForStars.at(static_cast<std::size_t>(best));
        best = std::max(best, result.stars);
        mCrystals += kCrystalsForStars.at(static_cast<std::size_t>(best));
        if (spinning) {
            Await([machine] { return machine->IsIdle(); }, "the last spin");
            // A last spin may raise the balance but not lower it: if the profile has less than the
            // books, the check below still fails.
            mCrystals = std::max(mCrystals, GetProgress().GetCrystals());
        }
        EXPECT_EQ(GetProgress().GetCrystals(), mCrystals) << "Level " << level + 1;
        if ((level + 1) % 10 == 0) {
            // Recorded for reading and not judged. A replayed level overwrites the value under the
            // same name.
            RecordProperty("resident_kb_after_level_" + std::to_string(level + 1), ResidentKilobytes());
        }
        return result.stars;
    }

    void ReadTutorial() {
        // The first wait gives a tutorial time to open. If there is none, the loop ends without a
        // click.
        for (RunFor(1.5f); FindFrame<TutorialDialog>() != nullptr; RunFor(1.0f)) {
            WaitFor<TutorialDialog>();
            ClickLayer(u"tutorial", u"buttons/next/in");
        }
    }

    unsigned mPlays = 0;
};

TEST_F(WholeCampaign, ANewPlayerWinsEveryLevelAndTheStoredProfileAddsUp) {
    // Too few stars in this one leave the next locked.
    constexpr int kLazyChapter = 1;
    BeginAsNewPlayer();
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        // A fatal failure inside a helper leaves just that helper, so the wrapper is needed to end
        // the test too.
        ASSERT_NO_FATAL_FAILURE(PlayChapter(chapter, chapter == kLazyChapter ? Skill::Lazy : Skill::Attentive));
        WaitFor<LevelSelectDialog>();
        ClickLayer(u"level_select", u"upgrades/in");
        ASSERT_NO_FATAL_FAILURE(Shop());
        if (chapter + 1 < kChapterCount) {
            ASSERT_NO_FATAL_FAILURE(EarnNextChapter(chapter));
            Choose((chapter + 1) * kLevelsPerChapter);
        }
    }
    // Without a replay the locked chapter would never have been met, and the lazy chapter would
    // have tested nothing.
    EXPECT_GT(mReplays, 0);
    RecordProperty("stars", std::accumulate(mStars.begin(), mStars.end(), 0));
    RecordProperty("upgrade_steps", std::accumulate(mUpgrades.begin(), mUpgrades.end(), 0));
    RecordProperty("replays", mReplays);

    // Closing and starting again makes the checks below read the stored profile instead of the one
    // in memory.
    CloseWindow();
    StartInMenu();
    EXPECT_EQ(GetProgress().GetCrystals(), mCrystals);
    for (std::size_t level = 0; level < mStars.size(); ++level) {
        EXPECT_EQ(GetProgress().GetLevelStars(static_cast<int>(level)), mStars[level]) << "Level " << level + 1;
    }
    for (std::size_t kind = 0; kind < mUpgrades.size(); ++kind) {
        EXPECT_EQ(GetProgress().GetUpgradeLevel(static_cast<UpgradeKind>(kind)), mUpgrades[kind]);
    }
}

} // namespace
