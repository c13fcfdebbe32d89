#pragma once

#include "Core/Base/Math/Vector3.h"
#include "Core/Render/Image.h"
#include "Game/Level/Rules/Grid.h"

#include <memory>
#include <string_view>

namespace file {
class ImageContainer;
}

struct ChipSkin {
    std::unique_ptr<render::Image> image;
    math::Vector3 offset; ///< From the chip's position to the picture's corner.
};

/// The pictures of the four colours and the four bonuses.
class ChipSkins {
public:
    LFResultEnum Load(file::ImageContainer& layout);

    const ChipSkin& Of(ChipColor color) const { return mPlain[KindIndex(color)]; }
    const ChipSkin& Of(BonusKind kind) const { return mBonus[KindIndex(kind)]; }

private:
    std::array<ChipSkin, kChipColorCount> mPlain;
    std::array<ChipSkin, kBonusKindCount> mBonus;
};

/// The position of a layer that only marks a point. A missing one is logged.
LFResultEnum ReadAnchor(const file::ImageContainer& layout, std::u16string_view name, math::Vector3& position);
