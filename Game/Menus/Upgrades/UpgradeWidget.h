#pragma once

#include "Core/Layer/ViewportLayer.h"
#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetHitTestListener.h"
#include "Game/Menus/Upgrades/UpgradeItem.h"
#include "Game/Shell/Tweens/Animation.h"

class UpgradeDialog;

/// The carousel: a strip of the seven upgrades that is dragged sideways and snaps so that one stands in the middle.
/// It tells the dialog which one that is.
class UpgradeWidget final : public widget::Widget, public widget::WidgetListener, public widget::WidgetHitTestListener {
public:
    explicit UpgradeWidget(UpgradeDialog& dialog);

    LFResultEnum Init(file::ImageContainer& layout);
    LFResultEnum Update(float seconds) override;

private:
    LFResultEnum MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseDrag(const widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                  input::MouseButton button) override;

    UpgradeDialog& mDialog;
    layer::ViewportLayer mViewport{nullptr, {}};
    std::array<UpgradeItem, kUpgradeKindCount> mItems;
    int mSpacing = 0;
    /// The x of the first item.
    int mStripX = 0;
    int mDragStartX = 0;
    std::optional<Animation> mSnap;
};
