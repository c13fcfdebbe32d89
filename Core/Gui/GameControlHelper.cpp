/*
 * Makes layers from a layout, or takes ready ones, and ties them to a frame, a listener and a
 * parent. Open or Init sets these up first. Image layers then pass through CreateImageLayer and
 * AdoptImageLayer, texts and ready layers go straight to Adopt, which sets the hit mode, inserts
 * the layer and keeps it until the helper dies.
 */
#include "Core/Gui/GameControlHelper.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Gui/LayoutLayers.h"

namespace gui {

GameControlHelper::GameControlHelper() = default;

GameControlHelper::~GameControlHelper() {
    // Deletes the layers in the order they were added, while the trap listener that they may point
    // to still exists.
    for (std::unique_ptr<layer::Layer>& layer : mCreatedLayers) {
        layer.reset();
    }
}

LFResultEnum GameControlHelper::Open(std::u16string_view path, widget::Widget& frame, layer::HitTestListener* listener,
                                     layer::Layer* parent) {
    std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance().OpenPsd(path);
    if (!layout) {
        LF_LOG(u"Cannot open the layout '%s'\n") % path;
        return LFResultEnum::Failure;
    }
    Init(std::move(layout), frame, listener, parent);
    return LFResultEnum::Ok;
}

void GameControlHelper::Init(file::ImageContainer* layout, widget::Widget& frame, layer::HitTestListener* listener,
                             layer::Layer* parent) {
    mHelperLayout.Replace(layout);
    mHelperFrame = &frame;
    mImageListener = listener;
    mDefaultParent = parent != nullptr ? parent : frame.GetLayer();
}

void GameControlHelper::Init(std::unique_ptr<file::ImageContainer> layout, widget::Widget& frame,
                             layer::HitTestListener* listener, layer::Layer* parent) {
    mHelperLayout = std::move(layout);
    // The layout is already owned here, so this relies on Replace keeping that ownership when it
    // gets the same pointer.
    Init(GetLayout(), frame, listener, parent);
}

LFResultEnum GameControlHelper::CreateImageLayer(std::u16string_view name, math::IntRect& rect,
                                                 std::unique_ptr<layer::ImageLayer>& layer) const {
    base::ImageInfo info;
    LF_TRY(gui::CreateImageLayer(name, GetLayout(), layer, Placement::AsInLayout, &info));
    // Adopt runs later and replaces this listener in Trap mode.
    layer->SetHitTestListener(mImageListener.Get());
    rect = info.rect;
    return LFResultEnum::Ok;
}

LFResultEnum GameControlHelper::AddImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent,
                                              layer::ImageLayer** added) {
    return AdoptImageLayer(name, hitMode, parent, Side::Top, added);
}

LFResultEnum GameControlHelper::InsertImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent,
                                                 layer::ImageLayer** added) {
    return AdoptImageLayer(name, hitMode, parent, Side::Bottom, added);
}

LFResultEnum GameControlHelper::AdoptImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent,
                                                Side side, layer::ImageLayer** added) {
    math::IntRect rect;
    std::unique_ptr<layer::ImageLayer> image;
    LF_TRY(CreateImageLayer(name, rect, image));
    if (mDefaultParent) {
        // Turns a layout position into one relative to the default parent: an image at x 120 under
        // a parent at x 100 gets x 20.
        image->SetPosition(image->GetPosition() - mDefaultParent->GetPosition());
    }
    if (added != nullptr) {
        *added = image.get();
    }
    Adopt(std::move(image), hitMode, parent, side);
    return LFResultEnum::Ok;
}

layer::TextLayer& GameControlHelper::AddTextLayer(layer::FontHandle font, std::u16string_view text, HitMode hitMode,
                                                  layer::Layer* parent) {
    layer::TextLayer& layer = AddLayer(std::make_unique<layer::TextLayer>(std::move(font), text), hitMode, parent);
    // Centring can end on half a pixel, for instance with an odd width, so the snap has to follow
    // it.
    layer.Center();
    layer.SnapToPixels();
    return layer;
}

layer::Layer& GameControlHelper::Adopt(std::unique_ptr<layer::Layer> layer, HitMode hitMode, layer::Layer* parent,
                                       Side side) {
    layer->MarkOwned();
    if (hitMode == HitMode::None) {
        layer->SetHitTestEnabled(false);
    } else if (hitMode == HitMode::Trap) {
        layer->SetHitTestListener(&GetTrapListener());
    }
    // Index 0 lies beneath the siblings, and the child count is one past the last, thus on top.
    // With neither parent the layer joins no tree but is still owned.
    if (layer::Layer* target = parent != nullptr ? parent : GetDefaultParent()) {
        target->InsertChild(*layer, side == Side::Bottom ? 0 : target->GetChildLayers().size());
    }
    // Growing the vector moves only the pointers, so references to earlier layers stay good.
    return *mCreatedLayers.emplace_back(std::move(layer));
}

widget::TrapHitTestListener& GameControlHelper::GetTrapListener() {
    // Made on first use and then shared by the trapped layers. It takes the frame held at that
    // moment, so Init has to come before.
    if (!mTrapListener) {
        mTrapListener = std::make_unique<widget::TrapHitTestListener>(mHelperFrame.Get());
    }
    return *mTrapListener;
}

} // namespace gui
