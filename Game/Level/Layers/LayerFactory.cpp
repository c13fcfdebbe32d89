/*
 * Turns named layers of a layout into layers ready to be shown. Opening the layout, finding a
 * layer's description and building the layer are separate steps, and LF_TRY ends the chain at the
 * first that fails, before anything is attached. The calls that take a path open the layout and
 * pass it on to those that take an open one. The caller's created object ends up owning the layer,
 * while the parent is only handed a reference to it.
 */
#include "Game/Level/Layers/LayerFactory.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/Gui/LayoutLayers.h"
#include "Core/Lang/Lang.h"
#include "Game/Services.h"

namespace LayerFactory { // NOLINT(readability-identifier-naming)
namespace {

void Attach(layer::Layer& layer, layer::Layer* parent) {
    if (parent != nullptr) {
        parent->AddChild(layer);
    }
}

// The layer is attached before its ownership passes to the caller. Moving the unique_ptr does not
// move the layer itself, so the parent's child keeps its address. A failed load returns earlier,
// and created.layer then keeps what it had.
template <typename LayerType>
LFResultEnum CreatePicture(file::ImageContainer& layout, std::u16string_view name, layer::Layer* parent,
                           CreatedLayer<LayerType>& created) {
    auto picture = std::make_unique<LayerType>();
    LF_TRY(gui::LoadIntoLayer(name, &layout, *picture, gui::Placement::AsInLayout, &created.info));
    Attach(*picture, parent);
    created.layer = std::move(picture);
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum OpenLayout(std::u16string_view path, std::unique_ptr<file::ImageContainer>& layout) {
    layout = file::FileManager::Instance().OpenPsd(path);
    if (!layout) {
        LF_LOG(u"There is no layout '%s'\n") % path;
    }
    return ResultOf(layout != nullptr);
}

LFResultEnum FindLayer(const file::ImageContainer& layout, std::u16string_view name, base::ImageInfo& info) {
    const base::ImageInfo* found = layout.GetImageInfo(name);
    if (found == nullptr) {
        LF_LOG(u"The layout '%s' has no layer '%s'\n") % layout.GetRootPath() % name;
        return LFResultEnum::Failure;
    }
    // Copied, so that the description outlives the layout that it came from.
    info = *found;
    return LFResultEnum::Ok;
}

LFResultEnum CreateImage(file::ImageContainer& layout, std::u16string_view name, layer::Layer* parent,
                         CreatedImage& created) {
    return CreatePicture(layout, name, parent, created);
}

// The new gauge counts as full, since its value equals its maximum of 0, and shows the whole
// picture until SetMax gives it a range.
LFResultEnum CreateProgress(file::ImageContainer& layout, std::u16string_view name, layer::Layer* parent,
                            CreatedProgress& created) {
    return CreatePicture(layout, name, parent, created);
}

LFResultEnum CreateText(const file::ImageContainer& layout, std::u16string_view name, std::u16string_view text,
                        layer::Layer* parent, CreatedText& created) {
    // Only the rectangle is taken from the layout; no picture is loaded for a text.
    LF_TRY(FindLayer(layout, name, created.info));
    created.layer = std::make_unique<layer::TextLayer>(Services().fonts->small, text);
    created->SetX(created.info.rect.x);
    created->SetY(created.info.rect.y);
    Attach(*created, parent);
    return LFResultEnum::Ok;
}

// The layout closes when this returns. For several layers of one layout, a single OpenLayout
// followed by CreateImage for each avoids opening it again.
LFResultEnum CreateImageFromPsd(std::u16string_view layoutPath, std::u16string_view name, layer::Layer* parent,
                                CreatedImage& created) {
    std::unique_ptr<file::ImageContainer> layout;
    LF_TRY(OpenLayout(layoutPath, layout));
    return CreateImage(*layout, name, parent, created);
}

LFResultEnum CreateProgressFromPsd(std::u16string_view layoutPath, std::u16string_view name, layer::Layer* parent,
                                   CreatedProgress& created) {
    std::unique_ptr<file::ImageContainer> layout;
    LF_TRY(OpenLayout(layoutPath, layout));
    return CreateProgress(*layout, name, parent, created);
}

LFResultEnum CreateTextFromPsd(std::u16string_view layoutPath, std::u16string_view name, std::u16string_view text,
                               layer::Layer* parent, CreatedText& created) {
    std::unique_ptr<file::ImageContainer> layout;
    LF_TRY(OpenLayout(layoutPath, layout));
    return CreateText(*layout, name, text, parent, created);
}

math::Vector3 WholeCenter(const math::IntRect& box) {
    // Integer division drops the half: x 10 and width 5 give 12, not 12.5.
    const int x = box.x + box.width / 2;
    const int y = box.y + box.height / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void CenterText(layer::TextLayer& text, const math::IntRect& box) {
    text.Center();
    text.SetPosition(WholeCenter(box));
    text.SetHitTestEnabled(false);
}

void CenterOnOrigin(const CreatedImage& picture) {
    // Uses the size in the layout, halved toward zero: a width of 5 gives -2. The position from
    // the layout is replaced.
    picture->SetX(-picture.info.rect.width / 2);
    picture->SetY(-picture.info.rect.height / 2);
}

std::u16string GuiText(std::u16string_view id) {
    return lang::GetText(u"GUI", id);
}

} // namespace LayerFactory
