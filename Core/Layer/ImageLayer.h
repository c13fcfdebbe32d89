#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Layer/Layer.h"
#include "Core/Render/Image.h"

namespace layer {

/// A picture with its top left corner at the origin. The mouse hits it where it is not transparent.
class ImageLayer : public Layer {
public:
    explicit ImageLayer(base::MaybeOwned<const render::Image> image = {});

    /// A borrowed image must outlive its use here.
    void SetImage(base::MaybeOwned<const render::Image> image);
    const render::Image* GetImage() const { return mImage.Get(); }

    /// Of the picture, unscaled; 0 without one.
    float GetWidth() const;
    float GetHeight() const;

    bool HitTestPoint(const math::Vector3& point) const override;

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;
    void UpdateLocalBounds() override;

private:
    base::MaybeOwned<const render::Image> mImage;
};

} // namespace layer
