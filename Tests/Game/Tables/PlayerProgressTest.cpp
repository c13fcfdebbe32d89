/*
 * Changes a player's progress and reads it back through the profiles file in a temporary folder.
 * The fixture points the file container at that folder, selects a player and counts saves through
 * the callback that PlayerProgress asks for the current settings. Tests either change the progress
 * and inspect the file, or write a profile by hand and inspect what Load makes of it. The
 * containers are singletons, so each test has to end by destroying them.
 */
#include "Game/Level/Tables/PlayerProgress.h"
#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

struct PlayerProgressTest : testing::Test {
    // The members are initialised before this body runs, so the folder already exists when it
    // becomes the root. The root must be set before anything is loaded or saved.
    PlayerProgressTest() {
        file::UserDataFileContainer::Instance().SetRoot(folder.Path().u16string() + u"/");
        profiles.SelectProfile(u"Anna");
    }
    // Without this the next test in the process would inherit this one's profiles. The body runs
    // before the members are destroyed, so the temporary folder still exists.
    ~PlayerProgressTest() override { base::SingletoneBase::DestroyRegistry(); }

    // Replaces the whole file and makes "a" the current profile, so Anna from the constructor no
    // longer counts.
    LFResultEnum Load(const std::string& element) {
        folder.Write("profiles.xml",
                     "<Profiles currentProfile='a'><Profile name='a'>" + element + "</Profile></Profiles>");
        // The profiles must be read first, because the progress is taken from the current one.
        profiles.Load();
        return progress.Load();
    }

    test::TempFolder folder;
    test::LogCapture log;
    file::Profiles& profiles = file::Profiles::Instance();
    GameConfig config;
    // Goes up once per save, since each save asks the callback below for the settings. It must be
    // declared before the progress that uses it.
    int saves = 0;
    PlayerProgress progress{config, [this] {
                                ++saves;
                                return PlayerSettings{0.5f, 0.8f, true};
                            }};
};

TEST_F(PlayerProgressTest, EveryChangeIsSavedAtOnceAndStaysWithItsPlayer) {
    progress.SetCrystals(120);
    // Only level 1 is set, but records have no gaps: level 0 is written with no stars, and the
    // record count below is 2.
    progress.SetLevelStars(1, 2);
    progress.AddBoughtSlot(7);
    progress.SetUpgradeLevel(UpgradeKind::Time, 1);
    progress.SetTutorialComplete(1);
    // Line breaks and indentation are removed, so the expected elements can be compared as one
    // string.
    const std::string file = std::regex_replace(folder.Read("profiles.xml"), std::regex("\n *"), "");
    EXPECT_THAT(file,
                testing::HasSubstr(
                    R"(<Profile name="Anna"><GameProfile crystals="120" last_cluster="0" sounds_volume="0.500000" )"
                    R"(music_volume="0.800000" is_windowed="1"><Level num="0" stars="0"/><Level num="1" stars="2"/>)"
                    R"(<SlotMachine num="7"/><BonusUpgrade num="0" upgrade="1"/>)"));
    EXPECT_THAT(
        file, testing::HasSubstr(
                  R"(<BonusUpgrade num="6" upgrade="0"/><Tutorial level="1" complete="1"/></GameProfile></Profile>)"));

    const auto summary = [&] {
        return std::tuple(progress.GetCrystals(), progress.GetLevelRecordCount(), progress.IsSlotBought(7),
                          progress.GetUpgradeLevel(UpgradeKind::Time), progress.IsTutorialComplete(1));
    };
    // Ben has no stored progress. Loading him succeeds and must clear what Anna left in memory.
    profiles.SelectProfile(u"Ben");
    ASSERT_TRUE(Succeeded(progress.Load()));
    EXPECT_EQ(summary(), std::tuple(0, 0, false, 0, false));
    // Reading the file again makes Anna current, because the switch to Ben was not written to it.
    profiles.Load();
    ASSERT_TRUE(Succeeded(progress.Load()));
    EXPECT_EQ(summary(), std::tuple(120, 2, true, 1, true));
}

TEST_F(PlayerProgressTest, ABatchSavesAllItsChangesOnceAtTheEndOfTheOutermostAndNothingWithoutAChange) {
    {
        // The batch lasts as long as its object, so it needs a name; a temporary would end at
        // once.
        const PlayerProgress::Batch purchase(progress);
        progress.SetUpgradeLevel(UpgradeKind::Bomb, 2);
        {
            const PlayerProgress::Batch payment(progress);
            progress.SetCrystals(7);
        }
        // The inner batch has ended by now, but only the end of the outermost one writes.
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(folder.Read("profiles.xml"), "");
    }
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(folder.Read("profiles.xml"),
                testing::AllOf(testing::HasSubstr(R"(<GameProfile crystals="7")"),
                               testing::HasSubstr(R"(<BonusUpgrade num="3" upgrade="2"/>)")));

    { const PlayerProgress::Batch idle(progress); }
    // The batch without a change has added no save.
    EXPECT_EQ(saves, 1);
    progress.SetCrystals(8);
    EXPECT_EQ(saves, 2);
}

TEST_F(PlayerProgressTest, OnlyStarsAboveTheBestPay) {
    // The rows build on each other for the same level. One star pays 5, the rise from one to three
    // pays 25, and a repeat or a worse result pays nothing and leaves the record alone.
    const struct {
        int stars, crystals, recorded;
    } results[] = {{0, 0, 0}, {1, 5, 1}, {1, 0, 1}, {3, 25, 3}, {2, 0, 3}};
    for (const auto& [stars, crystals, recorded] : results) {
        EXPECT_EQ(GameConfig::AwardLevelStars(progress, 4, stars), crystals);
        EXPECT_EQ(progress.GetLevelStars(4), recorded);
    }
}

TEST_F(PlayerProgressTest, AChapterOpensWithTheLastLevelAndEnoughStarsOfTheOneBefore) {
    for (int level = 0; level < 12; ++level) {
        progress.SetLevelStars(level, 3);
    }
    // There are 36 stars, which is enough, but level 19, the last of the chapter, has none yet.
    EXPECT_TRUE(progress.IsClusterLocked(1));
    progress.SetLevelStars(19, 1);
    EXPECT_FALSE(progress.IsClusterLocked(1));
    // The stars fall from 37 to 35 and the next chapter stays open. One fewer, 34, locks it below.
    progress.SetLevelStars(0, 1);
    EXPECT_FALSE(progress.IsClusterLocked(1));
    progress.SetLevelStars(1, 2);
    EXPECT_TRUE(progress.IsClusterLocked(1));
    EXPECT_FALSE(progress.IsClusterLocked(0));
    // An index past the last chapter counts as locked.
    EXPECT_TRUE(progress.IsClusterLocked(kChapterCount));
}

TEST_F(PlayerProgressTest, ValuesOutOfRangeAreClampedOrSkipped) {
    // None of these values counts as damage, so the load succeeds. Crystals rise to 0, nine stars
    // become 3 and upgrade 6 becomes 5, while level numbers that are negative or far too large are
    // skipped.
    EXPECT_TRUE(Succeeded(
        Load(R"(<GameProfile crystals="-4" last_cluster="99" sounds_volume="abc" music_volume="7" is_windowed="true">
        <Level num="2000000000" stars="1"/><Level num="-1" stars="1"/><Level num="2" stars="9"/>
        <BonusUpgrade num="3" upgrade="6"/><Tutorial level="1" complete="TRUE"/></GameProfile>)")));
    EXPECT_EQ(progress.GetCrystals(), 0);
    EXPECT_EQ(progress.GetLastCluster(), 7);
    // Level 2 is the only one accepted, and the gaps before it make three records.
    EXPECT_EQ(progress.GetLevelRecordCount(), 3);
    EXPECT_EQ(progress.GetLevelStars(2), 3);
    EXPECT_EQ(progress.GetUpgradeLevel(UpgradeKind::Bomb), 5);
    EXPECT_FALSE(progress.IsTutorialComplete(1));
    // A volume that is no number reads as 0, and 7 is cut to 1. The word "true" does not switch on
    // the windowed mode.
    EXPECT_THAT(PlayerSettings::Read(), testing::FieldsAre(0.0f, 1.0f, false));
}

TEST_F(PlayerProgressTest, ADamagedProfileIsLoggedCopiedAndReadAsFarAsItCanBe) {
    // The damage is a missing last_cluster, a level without a number and an upgrade just past the
    // last, 6.
    const std::string element = R"(<GameProfile crystals="9"><Level stars="1"/><Level num="1" stars="2"/>
        <BonusUpgrade num="7" upgrade="1"/><Tutorial level="0" complete="true"/></GameProfile>)";
    // A failed load does not mean empty progress: whatever could be read is in place, as the next
    // checks show.
    EXPECT_TRUE(Failed(Load(element)));
    EXPECT_EQ(progress.GetCrystals(), 9);
    EXPECT_EQ(progress.GetLevelStars(1), 2);
    EXPECT_TRUE(progress.IsTutorialComplete(0));
    EXPECT_THAT(log.Text(), testing::HasSubstr("last_cluster"));
    // The copy holds the element as it was before the load.
    EXPECT_THAT(folder.Read("profiles.xml.damaged-1"), testing::HasSubstr(element));
}

} // namespace
