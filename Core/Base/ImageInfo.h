#pragma once

#include "Core/Base/Math/Rect.h"

#include <cstdint>
#include <string>

namespace base {

/// The part of an atlas that a picture takes, in texture coordinates.
struct AtlasRect {
    float uOffset = 0.0f;
    float vOffset = 0.0f;
    float uScale = 1.0f;
    float vScale = 1.0f;
};

/// Describes a picture: a layer of a layout, or a texture.
struct ImageInfo {
    enum class Pixels { None, Encoded, Raw };

    static constexpr std::uint32_t kOpaque = 255;

    ImageInfo() = default;
    /// Keeps the rectangle multiplied by the scale.
    ImageInfo(std::u16string imageName, const math::IntRect& unscaledRect, std::uint32_t imageOpacity,
              std::uint32_t imageIndex, Pixels pixels, float imageScale);

    /// For classes that derive from ImageInfo.
    void Assign(const ImageInfo& other) { *this = other; }

    std::u16string name;
    std::uint32_t opacity = kOpaque;
    std::uint32_t index = 0;
    bool hasImage = true;
    bool rawPixels = false; ///< Its stream holds bare ARGB words, not an image file.
    bool inAtlas = false;
    std::u16string atlasPath;
    AtlasRect atlasRect;
    float scale = 1.0f;
    math::IntRect rect; ///< In design pixels.
};

} // namespace base
