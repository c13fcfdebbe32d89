#pragma once

#include "Game/Level/Kinds.h"

#include <vector>

constexpr int kChapterCount = 8;
constexpr int kLevelsPerChapter = 20;
constexpr int kLevelCount = kChapterCount * kLevelsPerChapter;
constexpr int kMaxStars = 3;
constexpr int kMaxQuests = 3;

enum class QuestKind {
    AnyChips,
    RedChips,
    BlueChips,
    GreenChips,
    YellowChips,
    AnyFigure,
    GFigure,
    LineFigure,
    ZFigure,
    BombFigure,
    AnyBonus,
    Bomb,
    Lightning,
    ChainBomb,
    ChainLightning,
    Score,
    Slot,
};
constexpr int kQuestKindCount = 17;

// The quest that counts one colour, figure or bonus.
constexpr QuestKind QuestOf(ChipColor color) {
    return static_cast<QuestKind>(static_cast<int>(QuestKind::AnyChips) + static_cast<int>(color));
}

constexpr QuestKind QuestOf(FigureKind figure) {
    return static_cast<QuestKind>(static_cast<int>(QuestKind::AnyFigure) + static_cast<int>(figure));
}

constexpr QuestKind QuestOf(BonusKind bonus) {
    return static_cast<QuestKind>(static_cast<int>(QuestKind::AnyBonus) + static_cast<int>(bonus));
}

struct QuestInfo {
    QuestKind kind;
    int target; ///< At least 1.
};

/// One row of the level table.
struct LevelInfo {
    bool IsTimeLevel() const { return moves == 0; }

    int index = 0;
    int moves = 0;
    float timeSeconds = 0.0f;
    /// One to four: those that the quests fix, then ChipColor::None for each that is left to chance.
    std::vector<ChipColor> colors;
    /// At most kMaxQuests, in the order of their kinds.
    std::vector<QuestInfo> quests;
    /// The figures that earn bonuses: those that this level or an earlier one has asked for.
    std::vector<FigureKind> figureKinds;
};
