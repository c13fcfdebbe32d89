/*
 * Holds the quests of a level and their progress. Each game event is translated into one or two
 * kinds of quest, and Advance adds to the quests of that kind, stopping at their targets. The
 * questions about what is left and the final result are read from the same list.
 */
#include "Game/Level/Quests/Quests.h"

#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>

namespace {

/// Open, and not for points.
bool IsLucky(const Quests::Quest& quest) {
    return !quest.IsDone() && quest.kind != QuestKind::Score;
}

} // namespace

void Quests::SetQuests(std::span<const QuestInfo> quests) {
    mQuests.clear();
    for (const QuestInfo& quest : quests) {
        mQuests.push_back({quest.kind, quest.target});
    }
}

void Quests::CountChip(ChipColor color) {
    // A chip without a colour does not count, not even for the quests that take any chip.
    if (color != ChipColor::None) {
        Advance(QuestKind::AnyChips, 1);
        Advance(QuestOf(color), 1);
    }
}

void Quests::CountFigure(FigureKind kind) {
    Advance(QuestKind::AnyFigure, 1);
    Advance(QuestOf(kind), 1);
}

void Quests::CountBonus(BonusKind kind) {
    Advance(QuestKind::AnyBonus, 1);
    Advance(QuestOf(kind), 1);
}

// A prize of the slot machine, paid in a frame that should not allocate: the quest is drawn without a list.
void Quests::AddLuck(int amount) {
    const auto luckyCount = static_cast<std::size_t>(std::ranges::count_if(mQuests, IsLucky));
    if (luckyCount == 0) {
        return;
    }
    std::size_t skipped = RandomIndex(luckyCount);
    for (const Quest& quest : mQuests) {
        // The draw is lowered only at lucky quests, since && skips it for the others. With a draw
        // of 1 the first lucky quest lowers it to 0 and the second is taken.
        if (IsLucky(quest) && skipped-- == 0) {
            Advance(quest.kind, amount);
            return;
        }
    }
}

bool Quests::AreAllDone() const {
    return std::all_of(mQuests.begin(), mQuests.end(), [](const Quest& quest) { return quest.IsDone(); });
}

bool Quests::OnlyScoreLeft() const {
    // With no quests at all AreAllDone is true, so this is false.
    return !AreAllDone() && std::ranges::none_of(mQuests, IsLucky);
}

void Quests::FillResult(LevelResult& result) const {
    for (const Quest& quest : mQuests) {
        result.AddQuest(quest.kind, quest.target, quest.progress);
    }
    // AddQuest has done this already, except when there are no quests; then this call raises the
    // stars from 0 to three.
    result.ComputeStars();
}

void Quests::Advance(QuestKind kind, int amount) {
    for (Quest& quest : mQuests) {
        if (quest.kind == kind) {
            // At 38 of 40 an amount of 5 adds only 2. Limiting the step rather than the sum also
            // keeps a huge amount from overflowing.
            quest.progress += std::min(amount, quest.target - quest.progress);
        }
    }
}
