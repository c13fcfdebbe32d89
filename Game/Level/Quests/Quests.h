#pragma once

#include "Game/Level/LevelResult.h"

#include <span>

/// The rules of a level's quests, without their display: every event advances each quest that it matches.
class Quests {
public:
    struct Quest {
        bool IsDone() const { return progress >= target; }

        QuestKind kind;
        int target;
        int progress = 0; ///< Never above the target.
    };

    void SetQuests(std::span<const QuestInfo> quests);
    const std::vector<Quest>& GetQuests() const { return mQuests; }

    void CountChip(ChipColor color);
    void CountFigure(FigureKind kind);
    void CountBonus(BonusKind kind);
    void CountScore(int points) { Advance(QuestKind::Score, points); }
    void CountSlotSpin() { Advance(QuestKind::Slot, 1); }
    /// Advances one open quest, drawn at random, that is not for points.
    void AddLuck(int amount);

    bool AreAllDone() const;
    /// Some quest is open, and all that are, are for points.
    bool OnlyScoreLeft() const;
    void FillResult(LevelResult& result) const;

private:
    void Advance(QuestKind kind, int amount);

    std::vector<Quest> mQuests;
};
