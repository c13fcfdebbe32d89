/*
 * Shows an image as a layer whose box and hit shape come from the image itself. Replacing the
 * image only marks the local box stale; the next UpdateBounds has UpdateLocalBounds set it again
 * from the new size.
 */
#include "Core/Layer/ImageLayer.h"

#include "Core/Layer/DrawScope.h"

namespace layer {

ImageLayer::ImageLayer(base::MaybeOwned<const render::Image> image) : mImage(std::move(image)) {
    EnableOwnBounds();
}

void ImageLayer::SetImage(base::MaybeOwned<const render::Image> image) {
    mImage.Replace(std::move(image));
    InvalidateLocalBounds();
}

float ImageLayer::GetWidth() const {
    return mImage ? static_cast<float>(mImage->GetWidth()) : 0.0f;
}

float ImageLayer::GetHeight() const {
    return mImage ? static_cast<float>(mImage->GetHeight()) : 0.0f;
}

bool ImageLayer::HitTestPoint(const math::Vector3& point) const {
    // Adding one half before truncating picks the nearest pixel: 2.4 gives 2 and 2.5 gives 3.
    return mImage && mImage->TestPixel(math::Truncate(point.x + 0.5f), math::Truncate(point.y + 0.5f));
}

LFResultEnum ImageLayer::DrawSelf(render::Graphics& graphics) {
    if (mImage) {
        const DrawScope scope(graphics, *this);
        graphics.DrawImage(*mImage);
    }
    return LFResultEnum::Ok;
}

void ImageLayer::UpdateLocalBounds() {
    SetLocalBox(mImage ? math::AABB{{}, {GetWidth(), GetHeight(), 0.0f}} : kEmptyBox);
}

} // namespace layer
