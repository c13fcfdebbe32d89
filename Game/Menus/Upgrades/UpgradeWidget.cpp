/*
 * Moves the strip of upgrade icons and tells the dialog which one is in the middle. The whole
 * strip hangs on mStripX: a drag sets it directly, and on release a snap animation carries it to
 * the nearest resting place. Update then derives each icon's position from it, so the handlers
 * never touch the icons themselves.
 */
#include "Game/Menus/Upgrades/UpgradeWidget.h"

#include "Game/Menus/Upgrades/UpgradeDialog.h"

namespace {

constexpr int kSnapDistance = 256;
/// The strip's x with the last upgrade in the middle.
constexpr int kLowestSnapX = -1024;
constexpr float kSnapSeconds = 0.25f;

/// Halfway between two, the lower.
int NearestSnapX(int stripX) {
    // The resting places run from -1024 to 512 in steps of 256. From 384, halfway between two,
    // (384 + 1024 + 127) / 256 is 5, giving 256; from 385 it is 6, giving 512. The clamp brings a
    // strip dragged past either end back to its last icon.
    const int steps = (stripX - kLowestSnapX + kSnapDistance / 2 - 1) / kSnapDistance;
    return kLowestSnapX + kSnapDistance * std::clamp(steps, 0, kUpgradeKindCount - 1);
}

} // namespace

UpgradeWidget::UpgradeWidget(UpgradeDialog& dialog) : WidgetHitTestListener(this), mDialog(dialog) {
    SetLayer(&mViewport);
    SetListener(this, widget::DrawHooks::On);
    SetCapturesMouse(true);
    mViewport.SetHitTestListener(this);
}

LFResultEnum UpgradeWidget::Init(file::ImageContainer& layout) {
    base::ImageInfo tale;
    base::ImageInfo box;
    LF_TRY(LayerFactory::FindLayer(layout, u"tale", tale));
    LF_TRY(LayerFactory::FindLayer(layout, u"icons/slide_box", box));
    mViewport.SetRect(math::IntRect{box.rect.x, 0, box.rect.width, box.rect.height}.ToFloat());
    // The resting places are kSnapDistance apart, so icons after the first stop in the middle only
    // if this equals it, as with a picture 1024 wide.
    mSpacing = tale.rect.width / 4;
    mStripX = mSpacing + kSnapDistance;

    int top = std::numeric_limits<int>::max();
    for (std::size_t kind = 0; kind < mItems.size(); ++kind) {
        LF_TRY(mItems[kind].Init(layout, mViewport, static_cast<UpgradeKind>(kind)));
        top = std::min(top, mItems[kind].GetLayoutY());
    }
    mViewport.SetY(top);
    return LFResultEnum::Ok;
}

LFResultEnum UpgradeWidget::Update(float seconds) {
    if (mSnap && !mSnap->IsFinished()) {
        mStripX = math::Truncate(mSnap->Step(seconds));
    }
    const math::Rect& view = mViewport.GetRect();
    std::optional<UpgradeKind> selected;
    int x = mStripX;
    for (std::size_t kind = 0; kind < mItems.size(); ++kind, x += mSpacing) {
        UpgradeItem& item = mItems[kind];
        item.Update(seconds);
        // Comes before IsInMiddle, which would otherwise report the previous position.
        item.SetX(x);
        item.SetHidden(static_cast<float>(x) < view.x || static_cast<float>(x) > view.Right());
        if (item.IsInMiddle()) {
            selected = static_cast<UpgradeKind>(kind);
        }
    }
    mDialog.ShowBonus(selected);
    return LFResultEnum::Ok;
}

LFResultEnum UpgradeWidget::MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) {
    // Grabbing the strip drops a running snap, which would otherwise go on overwriting mStripX
    // during the drag.
    mSnap.reset();
    mDragStartX = mStripX;
    return WidgetHitTestListener::MakeCaptureInfo(capture, point);
}

LFResultEnum UpgradeWidget::OnCaptureMouseDrag(const widget::MouseCapture& capture, const math::Vector3& point) {
    // Measured from the press point, not from the last event, so rounding does not add up over a
    // drag.
    mStripX = mDragStartX + math::Truncate(point.x - capture.pressPoint.x);
    return WidgetListener::OnCaptureMouseDrag(capture, point);
}

LFResultEnum UpgradeWidget::OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                             input::MouseButton button) {
    mSnap.emplace(static_cast<float>(mStripX), static_cast<float>(NearestSnapX(mStripX)), kSnapSeconds);
    return WidgetListener::OnCaptureMouseUp(capture, point, button);
}
