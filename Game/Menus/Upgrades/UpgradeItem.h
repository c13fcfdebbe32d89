#pragma once

#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Tables/UpgradeTable.h"

/// One icon of the carousel. It grows towards the middle, where it turns into its active picture, and fades at the
/// edges.
class UpgradeItem {
public:
    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& viewport, UpgradeKind kind);

    void SetX(int x);
    void SetHidden(bool hidden);
    void Update(float seconds) { mGlow.Update(seconds); }

    bool IsInMiddle() const { return mActiveIcon->IsVisible(); }
    /// Where the layout has the top of the active picture.
    int GetLayoutY() const { return mActiveIcon.info.rect.y; }

private:
    layer::Layer mInactiveHolder;
    layer::Layer mActiveHolder;
    LayerFactory::CreatedImage mInactiveIcon;
    LayerFactory::CreatedImage mActiveIcon;
    StandingEffect mGlow{"bonus_lg", StandingEffect::Emitter::LoopMode::Loop};
};
