#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Render/Font.h"
#include "Core/Resource/ResourceHandle.h"

#include <string>
#include <string_view>

namespace layer {

using FontHandle = resource::ResourceHandle<render::Font>;

/// A text whose anchor point lies at the origin. The mouse hits it anywhere in its box.
class TextLayer : public Layer {
public:
    /// A layer made this way has no bounds and is never hit, whatever it is given later.
    TextLayer() = default;
    TextLayer(FontHandle font, std::u16string_view text);

    const FontHandle& GetFont() const { return mFont; }
    void SetFont(FontHandle font);

    const std::u16string& GetText() const { return mText; }
    void SetText(std::u16string_view text);
    /// From then on a text of up to that length is set without allocating.
    void ReserveText(std::size_t length) { mText.reserve(length); }

    /// `fitWidth` starts false here: with a wrap width, the text is that wide.
    const render::TextLayoutSettings& GetSettings() const { return mSettings; }
    /// For changing at once: `text.EditSettings().wrapWidth = 300.0f;`
    render::TextLayoutSettings& EditSettings();

    void SetAnchors(render::HorizontalAnchor anchorX, render::VerticalAnchor anchorY);
    /// Centres the lines, and the text on the origin.
    void Center();

    /// Around the text as laid out now, in the layer's space; kEmptyBox without a font or a text.
    math::AABB MeasureBox() const;

    /// Moves the layer by less than a pixel, so that the text's top left corner falls on a whole one.
    void SnapToPixels();

    bool HitTestPoint(const math::Vector3& /*point*/) const override { return true; }

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;
    void UpdateLocalBounds() override { SetLocalBox(MeasureBox()); }

private:
    bool IsBlank() const { return !mFont || mText.empty(); }
    void ApplyLayout(render::DrawTextParam& param) const;

    FontHandle mFont;
    std::u16string mText;
    render::TextLayoutSettings mSettings = {.fitWidth = false};
    render::HorizontalAnchor mAnchorX = render::HorizontalAnchor::Left;
    render::VerticalAnchor mAnchorY = render::VerticalAnchor::Top;
};

} // namespace layer
