/*
 * Draws one carousel icon as two overlaid pictures, inactive and active, each centred in a holder
 * layer. SetX does the work: from the distance to the middle it sets position, scale and fade, and
 * picks which picture shows. The active picture's visibility doubles as the stored state behind
 * IsInMiddle. Init must come first, since SetX divides by the pictures' heights.
 */
#include "Game/Menus/Upgrades/UpgradeItem.h"

#include "Core/File/Path.h"

namespace {

// Indexed by UpgradeKind, so the order must match the enum.
constexpr std::u16string_view kNames[kUpgradeKindCount] = {u"time",       u"lightning", u"chain_light", u"bomb",
                                                           u"chain_bomb", u"slot",      u"luck"};

constexpr int kMiddleX = 512;
// Distances from the middle.
constexpr float kActiveWithin = 99.0f;
constexpr float kGrowsWithin = 256.0f;
constexpr float kFadedAt = 422.0f;

LFResultEnum AddCentered(file::ImageContainer& layout, const std::u16string& name, layer::Layer& holder,
                         LayerFactory::CreatedImage& icon) {
    LF_TRY(LayerFactory::CreateImage(layout, name, &holder, icon));
    LayerFactory::CenterOnOrigin(icon);
    holder.SetHitTestEnabled(false);
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum UpgradeItem::Init(file::ImageContainer& layout, layer::Layer& viewport, UpgradeKind kind) {
    const std::u16string_view name = kNames[static_cast<std::size_t>(kind)];
    LF_TRY(AddCentered(layout, file::Join(u"icons/inactive/", name), mInactiveHolder, mInactiveIcon));
    LF_TRY(AddCentered(layout, file::Join(u"icons/activ/", name), mActiveHolder, mActiveIcon));
    for (layer::Layer* holder : {&mInactiveHolder, &mActiveHolder}) {
        // The icons are centred on their holders' origin, so half the active height puts the
        // active picture's top at the viewport's top.
        holder->SetY(mActiveIcon.info.rect.height / 2);
        viewport.AddChild(*holder);
    }
    mActiveIcon->SetVisible(false);
    mGlow.SetPosition({mActiveIcon->GetWidth() / 2, mActiveIcon->GetHeight() / 2});
    mActiveIcon->AddChild(mGlow);
    return LFResultEnum::Ok;
}

void UpgradeItem::SetX(int x) {
    const auto distance = static_cast<float>(std::abs(x - kMiddleX));
    const float smallScale = mInactiveIcon->GetHeight() / mActiveIcon->GetHeight();
    // With heights 60 and 100, smallScale is 0.6 and growth is 0 from distance 256 outwards, 0.2
    // at 128 and 0.4 in the middle, where the active picture reaches full size.
    const float growth = (1.0f - smallScale) * std::max(0.0f, 1.0f - distance / kGrowsWithin);
    mInactiveHolder.SetX(x);
    mInactiveHolder.SetScaleXY(1.0f + growth);
    // Opaque up to distance 256, half faded at 339, gone from 422.
    mInactiveHolder.SetAlpha(std::clamp((kFadedAt - distance) / (kFadedAt - kGrowsWithin), 0.0f, 1.0f));
    mActiveHolder.SetX(x);
    mActiveHolder.SetScaleXY(smallScale + growth);

    const bool active = distance <= kActiveWithin;
    // Must precede the SetVisible calls below, which overwrite the state that IsInMiddle reads.
    if (active != IsInMiddle()) {
        mGlow.SetState(active ? StandingEffect::Emitter::State::Playing : StandingEffect::Emitter::State::Interrupting);
    }
    mActiveIcon->SetVisible(active);
    mInactiveIcon->SetVisible(!active);
}

// Hides the holders rather than the icons, whose visibility records the active state.
void UpgradeItem::SetHidden(bool hidden) {
    mInactiveHolder.SetVisible(!hidden);
    mActiveHolder.SetVisible(!hidden);
}
