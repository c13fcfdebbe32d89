/*
 * Checks the bookkeeping of a level without running the game: how events and luck advance quests,
 * how their progress turns into stars, and how a score is written. Each test feeds its own objects
 * through plain calls and compares the outcome; the luck test depends on chance and therefore
 * repeats its draws.
 */
#include "Game/Level/Quests/Quests.h"

#include "Game/Level/Hud/ScorePanel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using enum QuestKind;

Quests Make(const std::vector<QuestInfo>& list) {
    Quests quests;
    quests.SetQuests(list);
    return quests;
}

TEST(Quests, AnEventAdvancesItsOwnKindAndTheAnyKindOnly) {
    std::vector<QuestInfo> everyKind;
    everyKind.reserve(kQuestKindCount);
    for (int kind = 0; kind < kQuestKindCount; ++kind) {
        everyKind.push_back({static_cast<QuestKind>(kind), 100});
    }
    Quests quests = Make(everyKind);
    // A chip without a colour counts for no quest: three chips are reported, yet AnyChips ends at
    // 2.
    quests.CountChip(ChipColor::None);
    quests.CountChip(ChipColor::Red);
    quests.CountChip(ChipColor::Yellow);
    quests.CountFigure(FigureKind::Straight);
    quests.CountBonus(BonusKind::Bomb);
    quests.CountScore(70);
    // 70 and 70 make 140, but progress stops at the target of 100.
    quests.CountScore(70);
    quests.CountSlotSpin();

    std::map<QuestKind, int> advanced;
    for (const Quests::Quest& quest : quests.GetQuests()) {
        if (quest.progress != 0) {
            advanced[quest.kind] = quest.progress;
        }
    }
    const std::map<QuestKind, int> expected = {{AnyChips, 2},  {RedChips, 1},   {YellowChips, 1},
                                               {AnyFigure, 1}, {LineFigure, 1}, {AnyBonus, 1},
                                               {Bomb, 1},      {Score, 100},    {Slot, 1}};
    EXPECT_EQ(advanced, expected);
}

TEST(Quests, LuckGoesToAnyOpenQuestButTheScore) {
    std::set<int> blueAfterLuck;
    // Nine exceeds the target of 5, so one portion completes a quest. The first goes to the blue
    // chips or the bomb, the second to the other, and the third leaves the score alone although
    // nothing else is open.
    for (int draw = 0; draw < 40; ++draw) {
        Quests quests = Make({{BlueChips, 5}, {Bomb, 5}, {Score, 5}});
        quests.AddLuck(9);
        blueAfterLuck.insert(quests.GetQuests()[0].progress);
        EXPECT_FALSE(quests.OnlyScoreLeft());
        quests.AddLuck(9);
        quests.AddLuck(9);
        EXPECT_TRUE(quests.OnlyScoreLeft());
        quests.CountScore(5);
        EXPECT_TRUE(quests.AreAllDone());
        EXPECT_FALSE(quests.OnlyScoreLeft());
    }
    EXPECT_EQ(blueAfterLuck, (std::set{0, 5}));
}

TEST(LevelResult, QuestsWeighAlikeAndOnlyAllOfThemGiveThreeStars) {
    constexpr int kTarget = 300'000'000;
    constexpr int kThird = kTarget / 3;
    // A quest counts up to its own target, and the mean share decides: {3 * kTarget, 0} makes 1/2
    // and one star, {kTarget, kTarget / 2} makes 3/4 and two. Even 3 * kTarget, 900,000,000, fits
    // an int.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 3},
        {{kThird - kThird / 100}, 0},
        {{kThird}, 1},
        {{kTarget - 1}, 2},
        {{kTarget, kTarget / 2}, 2},
        {{3 * kTarget, 0}, 1},
        {{kTarget, kTarget / 2, 0}, 1},
        {{kThird, kThird, kThird}, 1},
        {{kTarget, kTarget, kTarget}, 3},
    };
    for (const auto& [progresses, stars] : cases) {
        LevelResult result;
        for (const int progress : progresses) {
            result.AddQuest(Score, kTarget, progress);
        }
        result.ComputeStars();
        EXPECT_EQ(result.stars, stars) << testing::PrintToString(progresses);
        EXPECT_EQ(result.IsWon(), stars > 0);
    }
}

TEST(ScorePanel, WritesGroupsOfThreeDigitsOverTheLastText) {
    // The longest text comes first, so digits left over from it would show in the "0" that
    // follows.
    const std::pair<int, std::u16string> cases[] = {
        {1'000'001, u"1 000 001"}, {0, u"0"}, {999, u"999"}, {1000, u"1 000"}, {20'034, u"20 034"}};
    std::u16string written;
    for (const auto& [score, text] : cases) {
        FormatScore(score, written);
        EXPECT_EQ(written, text);
    }
}

} // namespace
