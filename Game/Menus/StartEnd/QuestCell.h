#pragma once

#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Tables/LevelInfo.h"

/// A quest's icon over a number, on a plate. It starts transparent.
class QuestCell {
public:
    QuestCell(QuestKind kind, std::u16string_view plateName = u"start/cell") : mKind(kind), mPlateName(plateName) {}
    virtual ~QuestCell() = default;

    virtual LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent);

    /// At its place in its own layout, which is its place on the plate.
    static LFResultEnum GetQuestIcon(QuestKind kind, LayerFactory::CreatedImage& icon);

    layer::ImageLayer& GetLayer() const { return *mPlate; }
    layer::TextLayer& GetNumberText() const { return *mNumber; }

private:
    QuestKind mKind;
    std::u16string_view mPlateName;
    LayerFactory::CreatedImage mPlate;
    LayerFactory::CreatedImage mIcon;
    LayerFactory::CreatedText mNumber;
};

/// The cell of a quest that has been played; a completed one has a tick in its corner.
class SummaryQuestCell final : public QuestCell {
public:
    SummaryQuestCell(QuestKind kind, bool completed) : QuestCell(kind, u"end/cells"), mCompleted(completed) {}

    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent) override;

private:
    bool mCompleted;
    LayerFactory::CreatedImage mTick;
};
