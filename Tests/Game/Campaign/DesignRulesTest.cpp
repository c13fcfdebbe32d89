// The rules that every edit of the level table must keep; how hard the levels are is for the survey to say.

#include "Game/Level/Rules/FigureTable.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Tests/Game/Menus/CampaignTest.h"

#include <numeric>
#include <set>

namespace {

// Holds a copy of the level table and compares what a level asks for with what its colours and
// figures make possible. The tests read the copy by index or through Level by number.
class DesignRules : public test::CampaignTest {
protected:
    void SetUp() override {
        StartInMenu();
        for (int index = 0; index < kLevelCount; ++index) {
            const LevelInfo* level = Services().config->FindLevel(index);
            // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
            // a full table.
            ASSERT_NE(level, nullptr) << "Level " << index + 1;
            mLevels.push_back(*level);
        }
    }

    static std::set<QuestKind> KindsAskedIn(const LevelInfo& level) {
        // A set drops order and repeats, so two levels with the same kinds in another order or
        // with other targets count as alike.
        std::set<QuestKind> kinds;
        for (const QuestInfo& quest : level.quests) {
            kinds.insert(quest.kind);
        }
        return kinds;
    }

    static std::set<QuestKind> KindsPossibleIn(const LevelInfo& level) {
        // These two can be asked for in any level, since they depend on neither colours nor
        // figures.
        std::set<QuestKind> kinds = {QuestKind::AnyChips, QuestKind::Score};
        for (const ChipColor color : level.colors) {
            kinds.insert(QuestOf(color));
        }
        // A figure makes four kinds possible: any figure, any bonus, the figure itself and the
        // bonus that it creates. A level without figures can therefore ask for no figure or bonus.
        for (const FigureKind figure : level.figureKinds) {
            kinds.insert(
                {QuestKind::AnyFigure, QuestKind::AnyBonus, QuestOf(figure), QuestOf(FigureTable::BonusOf(figure))});
        }
        // The slot quest needs the full set of colours; a level that lacks even one cannot ask for
        // it.
        if (level.colors.size() == kChipColorCount) {
            kinds.insert(QuestKind::Slot);
        }
        return kinds;
    }

    // Takes the number from 1 that players see. Number 0 becomes a huge index, which at() answers
    // with an exception.
    const LevelInfo& Level(int number) const { return mLevels.at(static_cast<std::size_t>(number - 1)); }

    std::vector<LevelInfo> mLevels;
};

TEST_F(DesignRules, EveryLevelAsksForWhatItCanGiveAndDiffersFromTheOneBefore) {
    std::set<QuestKind> allKinds;
    std::set<QuestKind> previous;
    for (const LevelInfo& level : mLevels) {
        SCOPED_TRACE("Level " + std::to_string(level.index + 1));
        const std::set<QuestKind> kinds = KindsAskedIn(level);
        EXPECT_FALSE(kinds.empty());
        EXPECT_THAT(kinds, testing::IsSubsetOf(KindsPossibleIn(level)));
        // std::exchange hands over the kinds of the level before and stores the present ones for
        // the next pass. The first level is compared with an empty set, from which it differs as
        // long as it has a quest.
        EXPECT_NE(kinds, std::exchange(previous, kinds));
        EXPECT_GE(level.colors.size(), 2U);
        for (const QuestInfo& quest : level.quests) {
            EXPECT_LT(quest.target, 100000) << "The quest's cell holds five digits";
        }
        allKinds.insert(kinds.begin(), kinds.end());
    }
    // Across the whole table no kind of quest may go unused.
    EXPECT_EQ(allKinds.size(), kQuestKindCount);
}

TEST_F(DesignRules, NothingAppearsBeforeItsTutorial) {
    for (const int number : {1, 2, 5, 6, 15, 16}) {
        EXPECT_FALSE(Level(number).IsTimeLevel()) << number;
    }
    for (int number = 1; number <= 16; ++number) {
        // The comparison holds in both directions: level 4 must have no figures and level 5 must
        // have some. The next line does the same for the full set of colours between levels 14 and
        // 15.
        EXPECT_EQ(Level(number).figureKinds.empty(), number < 5) << number;
        EXPECT_EQ(Level(number).colors.size() == kChipColorCount, number >= 15) << number;
    }
}

TEST_F(DesignRules, EveryLevelHasAStoryOfItsOwnThatFitsItsBox) {
    constexpr std::size_t kLongestStory = 130;
    std::set<std::string> stories;
    for (const LevelInfo& level : mLevels) {
        // Chapter and level both count from 1 in the text's key, so index 0 reads
        // "Level_1_1_Description".
        const std::string story = Text("Level_" + std::to_string(level.index / kLevelsPerChapter + 1) + "_" +
                                       std::to_string(level.index % kLevelsPerChapter + 1) + "_Description");
        EXPECT_LE(story.size(), kLongestStory) << story;
        EXPECT_TRUE(stories.insert(story).second) << story;
    }
}

TEST_F(DesignRules, EveryUpgradeStepIsAnImprovement) {
    const UpgradeTable& upgrades = Services().config->GetUpgrades();
    // Adds up a step's whole number, its list and its fraction to one figure. It has no unit and
    // is good just for comparing steps of the same upgrade.
    const auto strength = [&upgrades](UpgradeKind kind, int level) {
        const std::vector<int>& blasts = upgrades.GetList(kind, level);
        const auto value =
            static_cast<float>(std::accumulate(blasts.begin(), blasts.end(), upgrades.GetValue(kind, level)));
        // For the slot machine a lower whole number is the better one, so it is negated to make an
        // improvement a rise.
        return (kind == UpgradeKind::SlotMachine ? -value : value) + upgrades.GetFloatValue(kind, level);
    };
    for (int number = 0; number < kUpgradeKindCount; ++number) {
        const auto kind = static_cast<UpgradeKind>(number);
        // Starts at 1 because each step is compared with the one below it, and level 0 is the
        // state before any purchase.
        for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
            EXPECT_GT(strength(kind, level), strength(kind, level - 1)) << "Upgrade " << number << ", step " << level;
        }
    }
    // One star in the first level must pay for the first step of this upgrade.
    EXPECT_LE(upgrades.GetCost(UpgradeKind::Time, 1), GameConfig::AwardLevelStars(GetProgress(), 0, 1));
}

} // namespace
