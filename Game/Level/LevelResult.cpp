/*
 * Collects the quests' results and turns them into stars, computed anew after each quest added.
 */
#include "Game/Level/LevelResult.h"

#include <algorithm>

void LevelResult::AddQuest(QuestKind kind, int target, int progress) {
    quests.push_back({kind, target, std::min(progress, target), 0.0f});
    ComputeStars();
}

void LevelResult::ComputeStars() {
    float sum = 0.0f;
    bool allDone = true;
    for (QuestResult& quest : quests) {
        // Two quests at 20 of 40 and 10 of 10 get shares of 0.75 and 1.5; their sum of 2.25 gives
        // two stars.
        const double whole = static_cast<double>(quests.size()) * quest.target;
        quest.share = static_cast<float>(kMaxStars * quest.progress / whole);
        sum += quest.share;
        allDone = allDone && quest.progress >= quest.target;
    }
    stars = allDone ? kMaxStars : std::min(static_cast<int>(sum), kMaxStars - 1);
}
