/*
 * Builds a picture's description, scaling its rectangle once at construction.
 */
#include "Core/Base/ImageInfo.h"

#include "Core/Base/Math/Scalar.h"

namespace base {

ImageInfo::ImageInfo(std::u16string imageName, const math::IntRect& unscaledRect, std::uint32_t imageOpacity,
                     std::uint32_t imageIndex, Pixels pixels, float imageScale)
    : name(std::move(imageName)), opacity(imageOpacity), index(imageIndex), hasImage(pixels != Pixels::None),
      rawPixels(pixels == Pixels::Raw), scale(imageScale) {
    // Each value is cut separately, so edges can shift: at scale 1.5, x 1 and width 1 both stay 1,
    // putting the right edge at 2 instead of 3.
    const auto scaled = [&](int value) { return math::Truncate(value * double{imageScale}); };
    rect = {scaled(unscaledRect.x), scaled(unscaledRect.y), scaled(unscaledRect.width), scaled(unscaledRect.height)};
}

} // namespace base
