#include "Game/Level/Quests/Quests.h"

#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>

void Quests::SetQuests(std::span<const QuestInfo> quests) {
    mQuests.clear();
    for (const QuestInfo& quest : quests) {
        mQuests.push_back({quest.kind, quest.target});
    }
}

void Quests::CountChip(ChipColor color) {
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

void Quests::AddLuck(int amount) {
    if (const std::vector<QuestKind> kinds = FindLuckyKinds(); !kinds.empty()) {
        Advance(kinds[RandomIndex(kinds.size())], amount);
    }
}

bool Quests::AreAllDone() const {
    return std::all_of(mQuests.begin(), mQuests.end(), [](const Quest& quest) { return quest.IsDone(); });
}

bool Quests::OnlyScoreLeft() const {
    return !AreAllDone() && FindLuckyKinds().empty();
}

void Quests::FillResult(LevelResult& result) const {
    for (const Quest& quest : mQuests) {
        result.AddQuest(quest.kind, quest.target, quest.progress);
    }
    result.ComputeStars();
}

void Quests::Advance(QuestKind kind, int amount) {
    for (Quest& quest : mQuests) {
        if (quest.kind == kind) {
            quest.progress += std::min(amount, quest.target - quest.progress);
        }
    }
}

std::vector<QuestKind> Quests::FindLuckyKinds() const {
    std::vector<QuestKind> kinds;
    for (const Quest& quest : mQuests) {
        if (!quest.IsDone() && quest.kind != QuestKind::Score) {
            kinds.push_back(quest.kind);
        }
    }
    return kinds;
}
