/*
 * Loads the chip pictures from the layout and works out where each lies relative to its chip's
 * position. A second layer marks that position in the layout. Load stops at the first failure, so
 * the skins are usable only after it succeeds.
 */
#include "Game/Level/Chips/ChipSkins.h"

#include "Core/Base/Log.h"
#include "Core/File/ImageContainer.h"
#include "Core/Gui/LayoutLayers.h"

namespace {

struct SkinLayers {
    std::u16string_view image;
    std::u16string_view centre;
};

// In the order of KindIndex, by which the loaded skins are looked up.
constexpr std::array<SkinLayers, kChipColorCount> kPlainLayers = {{
    {u"field/chips/red_chip", u"field/chips/red_c"},
    {u"field/chips/blue_chip", u"field/chips/blue_c"},
    {u"field/chips/green_chip", u"field/chips/green_c"},
    {u"field/chips/yellow_chip", u"field/chips/yellow_c"},
}};

// Also in KindIndex order, so a new bonus kind needs its entry at the matching place.
constexpr std::array<SkinLayers, kBonusKindCount> kBonusLayers = {{
    {u"field/bomb", u"field/bomb_c"},
    {u"field/lightning", u"field/lightning_c"},
    {u"field/chain_bomb", u"field/chain_bomb_c"},
    {u"field/chain_light", u"field/chain_light_c"},
}};

math::Vector3 CornerOf(const base::ImageInfo& info) {
    return {static_cast<float>(info.rect.x), static_cast<float>(info.rect.y), 0.0f};
}

LFResultEnum LoadSkin(file::ImageContainer& layout, const SkinLayers& layers, ChipSkin& skin) {
    base::ImageInfo info;
    math::Vector3 centre;
    LF_TRY(gui::LoadImage(layers.image, &layout, skin.image, &info));
    LF_TRY(ReadAnchor(layout, layers.centre, centre));
    // The place in the layout cancels out: a picture at (100, 40) with its centre layer at (130,
    // 70) gets the offset (-30, -30).
    skin.offset = CornerOf(info) - centre;
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum ChipSkins::Load(file::ImageContainer& layout) {
    for (std::size_t index = 0; index < mPlain.size(); ++index) {
        LF_TRY(LoadSkin(layout, kPlainLayers[index], mPlain[index]));
    }
    for (std::size_t index = 0; index < mBonus.size(); ++index) {
        LF_TRY(LoadSkin(layout, kBonusLayers[index], mBonus[index]));
    }
    return LFResultEnum::Ok;
}

// The point is the layer's top left corner, not its middle. On failure the position is left
// unchanged.
LFResultEnum ReadAnchor(const file::ImageContainer& layout, std::u16string_view name, math::Vector3& position) {
    const base::ImageInfo* info = layout.GetImageInfo(name);
    if (info == nullptr) {
        LF_LOG(u"The layout '%s' has no layer '%s'\n") % layout.GetPath() % name;
        return LFResultEnum::Failure;
    }
    position = CornerOf(*info);
    return LFResultEnum::Ok;
}
