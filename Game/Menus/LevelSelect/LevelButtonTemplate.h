#pragma once

#include "Core/Layer/ImageLayer.h"

#include <array>

namespace file {
class ImageContainer;
}

/// A picture that many buttons share, and its place relative to a button's centre.
struct ButtonPicture {
    LFResultEnum Load(file::ImageContainer& layout, std::u16string_view name);
    LFResultEnum LoadRelative(file::ImageContainer& layout, std::u16string_view name, const math::Vector3& center);
    /// The layer borrows the picture. Fails when there is none.
    LFResultEnum CreateLayer(std::unique_ptr<layer::ImageLayer>& layer) const;

    std::unique_ptr<render::Image> image;
    math::Vector3 offset;
};

/// The pictures of the level buttons, as the layout has them for the first one.
struct LevelButtonTemplate {
    LFResultEnum Load(file::ImageContainer& layout);

    math::Vector3 center;
    ButtonPicture normal, highlighted, shadow, locked, lock, starBack;
    std::array<ButtonPicture, 3> stars;
};
