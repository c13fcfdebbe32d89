/*
 * Lays out three page dots and lights the one for the selected upgrade.
 */
#include "Game/Menus/Upgrades/BonusPager.h"

LFResultEnum BonusPager::Init(file::ImageContainer& layout, layer::Layer& parent) {
    // The layout has the middle one.
    float place = -1.0f;
    for (Dot& dot : mDots) {
        LF_TRY(LayerFactory::CreateImage(layout, u"pages/pages_back", &parent, dot.back));
        LF_TRY(LayerFactory::CreateImage(layout, u"pages/pages_full", &parent, dot.full));
        // The post-increment gives places -1, 0 and 1: dots 20 wide shift by -40, 0 and 40.
        const float shift = place++ * 2 * dot.back->GetWidth();
        dot.back->SetX(dot.back->GetX() + shift);
        dot.full->SetX(dot.full->GetX() + shift);
    }
    return LFResultEnum::Ok;
}

void BonusPager::ShowPageOf(UpgradeKind kind) {
    constexpr std::size_t kKindsPerPage = 3;
    for (std::size_t page = 0; page < mDots.size(); ++page) {
        // Integer division groups the kinds: 0 to 2 light the first dot, 4 the second, 6 the
        // third.
        mDots[page].full->SetVisible(page == static_cast<std::size_t>(kind) / kKindsPerPage);
    }
}
