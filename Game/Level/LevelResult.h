#pragma once

#include "Game/Level/Tables/LevelInfo.h"

struct QuestResult {
    QuestKind kind;
    int target;
    int progress; ///< At most the target.
    float share;  ///< Of the three stars.
};

/// How a level went.
struct LevelResult {
    void AddQuest(QuestKind kind, int target, int progress);
    /// The quests weigh alike; only all of them done, or none at all, give three stars.
    void ComputeStars();
    bool IsWon() const { return stars >= 1; }

    int score = 0;
    std::vector<QuestResult> quests;
    int stars = 0;
};
