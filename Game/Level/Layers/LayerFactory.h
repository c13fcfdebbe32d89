#pragma once

// Pictures, gauges and texts from the named layers of a layout. Each is placed where the layout has it and, when a
// parent is given, attached to that. A missing layout or layer is named in the log, fails, and makes nothing.

#include "Core/File/ImageContainer.h"
#include "Core/Layer/TextLayer.h"
#include "Game/Level/Layers/ProgressLayer.h"

#include <memory>

namespace LayerFactory { // NOLINT(readability-identifier-naming)

/// A layer and the description that it was made from. The layer leaves its parent when this dies.
template <typename LayerType>
struct CreatedLayer {
    LayerType* operator->() const { return layer.get(); }
    LayerType& operator*() const { return *layer; }
    explicit operator bool() const { return layer != nullptr; }
    /// Where the layout has it.
    math::Rect GetRect() const { return info.rect.ToFloat(); }

    std::unique_ptr<LayerType> layer;
    base::ImageInfo info;
};

using CreatedImage = CreatedLayer<layer::ImageLayer>;
using CreatedProgress = CreatedLayer<ProgressLayer>;
using CreatedText = CreatedLayer<layer::TextLayer>;

LFResultEnum OpenLayout(std::u16string_view path, std::unique_ptr<file::ImageContainer>& layout);
/// The description alone, for a layer that only marks a place.
LFResultEnum FindLayer(const file::ImageContainer& layout, std::u16string_view name, base::ImageInfo& info);

LFResultEnum CreateImage(file::ImageContainer& layout, std::u16string_view name, layer::Layer* parent,
                         CreatedImage& created);
/// Of range 0 to 0. Like the others it is placed at the layout's position, which its user then halves.
LFResultEnum CreateProgress(file::ImageContainer& layout, std::u16string_view name, layer::Layer* parent,
                            CreatedProgress& created);
/// In the small font.
LFResultEnum CreateText(const file::ImageContainer& layout, std::u16string_view name, std::u16string_view text,
                        layer::Layer* parent, CreatedText& created);

/// These open the layout for the one call.
LFResultEnum CreateImageFromPsd(std::u16string_view layoutPath, std::u16string_view name, layer::Layer* parent,
                                CreatedImage& created);
LFResultEnum CreateProgressFromPsd(std::u16string_view layoutPath, std::u16string_view name, layer::Layer* parent,
                                   CreatedProgress& created);
LFResultEnum CreateTextFromPsd(std::u16string_view layoutPath, std::u16string_view name, std::u16string_view text,
                               layer::Layer* parent, CreatedText& created);

/// The middle of a layout's rectangle, with the halves in whole numbers.
math::Vector3 WholeCenter(const math::IntRect& box);
/// Centres the lines, and the text on that middle, and lets the mouse through.
void CenterText(layer::TextLayer& text, const math::IntRect& box);
void CenterOnOrigin(const CreatedImage& picture);

/// The language table's text of that id in the section "GUI".
std::u16string GuiText(std::u16string_view id);

template <typename Range>
void ReleaseAll(Range& createdLayers) {
    for (auto& created : createdLayers) {
        created = {};
    }
}

} // namespace LayerFactory
