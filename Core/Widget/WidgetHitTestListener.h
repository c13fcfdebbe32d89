#pragma once

#include "Core/Layer/HitTestListener.h"
#include "Core/Widget/MouseCapture.h"

namespace widget {

/// Connects the hits on a layer to a widget: it moves focus and hover, starts the capture, and passes the event to the
/// OnWidget handlers unless the widget is disabled. Points are in the listening layer's space.
class WidgetHitTestListener : public layer::HitTestListener {
public:
    explicit WidgetHitTestListener(Widget* widget = nullptr);

    void SetWidget(Widget* widget);
    Widget* GetWidget() const { return mHitWidget.Get(); }

    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseUp(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseDoubleClick(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnMouseMove(const math::Vector3& point) override;
    LFResultEnum OnMouseDrag(const math::Vector3& point) override;
    LFResultEnum OnMouseWheel(const math::Vector3& point, int delta) override;

protected:
    virtual LFResultEnum OnWidgetMouseDown(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnWidgetMouseUp(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnWidgetDoubleClick(const math::Vector3& point, input::MouseButton button);
    virtual LFResultEnum OnWidgetMouseMove(const math::Vector3& point);
    virtual LFResultEnum OnWidgetMouseDrag(const math::Vector3& point);
    virtual LFResultEnum OnWidgetWheel(const math::Vector3& point, int delta);

    /// Fills the empty record for a press; by default with the widget, the listening layer and the point.
    virtual LFResultEnum MakeCaptureInfo(MouseCapture& capture, const math::Vector3& point);

private:
    enum class Claim { Focus, Hover };

    bool IsWidgetEnabled() const;

    /// `reacts` tells whether this listener is still alive afterwards and has an enabled widget.
    LFResultEnum ClaimForWidget(Claim claim, bool& reacts);

    base::WatchPtr<Widget> mHitWidget;
};

} // namespace widget
