#pragma once

#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Tables/UpgradeTable.h"

/// Three dots that show which third of the upgrades is in view.
class BonusPager {
public:
    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent);
    void ShowPageOf(UpgradeKind kind);

private:
    struct Dot {
        LayerFactory::CreatedImage back;
        LayerFactory::CreatedImage full;
    };

    std::array<Dot, 3> mDots;
};
