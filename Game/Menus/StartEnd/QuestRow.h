#pragma once

#include "Game/Menus/StartEnd/QuestCell.h"
#include "Game/Shell/Tweens/CounterAnimator.h"
#include "Game/Shell/Tweens/LayerAnimator.h"

#include <array>

/// When one cell moves and counts, in seconds. The second and the third move each wait from the end of the one before.
struct CellTiming {
    std::array<float, kMaxQuests> moveDelays;
    float countDelay;
};

/// By the number of quests, less one, and then by the cell.
using RowTiming = std::array<std::array<CellTiming, kMaxQuests>, kMaxQuests>;

/// Up to three quest cells that fly in from the right one after another, each pushing the earlier ones aside, and count
/// up their numbers.
class QuestRow {
public:
    struct Entry {
        std::unique_ptr<QuestCell> cell;
        int number = 0;
        float starShare = 0.0f;
    };

    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent, std::vector<Entry> entries,
                      const RowTiming& timing);

    void Start();
    void Update(float seconds);
    bool IsDone() const;
    /// The stars that the numbers counted so far are worth.
    float GetStarShare() const;

private:
    struct AnimatedCell {
        std::unique_ptr<QuestCell> cell;
        LayerAnimator motion;
        CounterAnimator counter;
    };

    std::vector<AnimatedCell> mCells;
};
