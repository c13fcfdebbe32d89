#pragma once

#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Quests/Quests.h"

/// The quests with their icons and counters. What has been counted shows, and sounds, in the next update.
class QuestPanel final : public layer::Layer, public Quests {
public:
    LFResultEnum Init(file::ImageContainer& layout, file::ImageContainer& iconLayout,
                      std::span<const QuestInfo> quests);
    void Update(float seconds);

private:
    struct Row {
        LayerFactory::CreatedImage icon;
        LayerFactory::CreatedImage tick;
        LayerFactory::CreatedText counter;
        std::u16string counterText; ///< Kept, so that a new count is written into the same storage.
        int shownProgress = 0;
        float pulseSeconds = 0.0f;
    };

    LFResultEnum AddRow(file::ImageContainer& layout, file::ImageContainer& iconLayout, const Quest& quest);
    static void Refresh(Row& row, const Quest& quest);
    static void Animate(Row& row, float seconds);

    LayerFactory::CreatedImage mBackground;
    std::vector<Row> mRows;
};
