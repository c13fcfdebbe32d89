/*
 * Lays out, measures and draws a text. Measuring and drawing both go through ApplyLayout, so the
 * box matches what appears on screen. Setters mark the box stale, and the text is measured again
 * at the next UpdateBounds.
 */
#include "Core/Layer/TextLayer.h"

#include "Core/Layer/DrawScope.h"

namespace layer {

TextLayer::TextLayer(FontHandle font, std::u16string_view text) : mFont(std::move(font)), mText(text) {
    EnableOwnBounds();
}

void TextLayer::SetFont(FontHandle font) {
    mFont = std::move(font);
    InvalidateLocalBounds();
}

void TextLayer::SetText(std::u16string_view text) {
    // Setting the same text again, for instance on every frame, costs no new measurement.
    if (text != mText) {
        mText = text;
        InvalidateLocalBounds();
    }
}

render::TextLayoutSettings& TextLayer::EditSettings() {
    // The box is marked stale before the caller writes, so the reference must not be kept: a write
    // after the next UpdateBounds would go unnoticed.
    InvalidateLocalBounds();
    return mSettings;
}

void TextLayer::SetAnchors(render::HorizontalAnchor anchorX, render::VerticalAnchor anchorY) {
    mAnchorX = anchorX;
    mAnchorY = anchorY;
    InvalidateLocalBounds();
}

void TextLayer::Center() {
    EditSettings().alignment = render::TextAlignment::Center;
    SetAnchors(render::HorizontalAnchor::Center, render::VerticalAnchor::Center);
}

void TextLayer::ApplyLayout(render::DrawTextParam& param) const {
    param.settings = mSettings;
    param.anchorX = mAnchorX;
    param.anchorY = mAnchorY;
}

math::AABB TextLayer::MeasureBox() const {
    math::AABB box = kEmptyBox;
    if (!IsBlank()) {
        auto measure = mFont->TextParam(mText);
        ApplyLayout(measure);
        // The box is filled when `measure` is destroyed at the end of this block, hence before the
        // return.
        measure.outBox = &box;
    }
    return box;
}

void TextLayer::SnapToPixels() {
    const math::Vector3 corner = IsBlank() ? math::Vector3{} : MeasureBox().min;
    // With x = 10 and a corner at -20.5, the edge lies at -10.5; Floor gives -11, x becomes 9.5
    // and the edge lands on -11.
    SetX(math::Floor(GetX() + corner.x) - corner.x);
    SetY(math::Floor(GetY() + corner.y) - corner.y);
}

LFResultEnum TextLayer::DrawSelf(render::Graphics& graphics) {
    if (IsBlank()) {
        return LFResultEnum::Ok;
    }
    const DrawScope scope(graphics, *this);
    const render::Font* previousFont = graphics.GetFont();
    // The font is state of the graphics object, so a previous one is put back below.
    graphics.SetFont(mFont.Get());
    {
        auto draw = graphics.DrawText(mText);
        ApplyLayout(draw);
    }
    if (previousFont != nullptr) {
        graphics.SetFont(previousFont);
    }
    return LFResultEnum::Ok;
}

} // namespace layer
