#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/WatchPtr.h"
#include "Core/Input/KeyCode.h"
#include "Core/Input/MouseButton.h"
#include "Core/Layer/LayerAccess.h"
#include "Core/Widget/MouseCapture.h"

namespace widget {

/// Gets the updates, notices, keys and captured mouse events of a widget. A handler may add, remove and delete any
/// widget or frame, its own included, except that PreDraw and PostDraw must spare their own and its ancestors.
/// The first failure stops the notices under way and is returned to their sender.
class WidgetListener : public layer::LayerAccess, public base::Watchable {
public:
    virtual ~WidgetListener() = default;

    virtual LFResultEnum Update(float dt);

    /// Called around the widget's root layer when the listener was set with DrawHooks::On.
    virtual LFResultEnum PreDraw(render::Graphics& graphics, layer::Layer& layer);
    virtual LFResultEnum PostDraw(render::Graphics& graphics, layer::Layer& layer);

    virtual LFResultEnum OnAttachedToFrame();
    virtual LFResultEnum OnDetachedFromFrame();
    virtual LFResultEnum OnAddedToManager();
    virtual LFResultEnum OnRemovedFromManager();
    virtual LFResultEnum OnHoverChanged(bool hover);
    virtual LFResultEnum OnDescendantHoverChanged(bool hover);
    virtual LFResultEnum OnDisabledChanged(bool disabled);

    /// Keys reach the focus widget of the focus frame.
    virtual LFResultEnum OnKeyDown(input::KeyCode key);
    virtual LFResultEnum OnKeyUp(input::KeyCode key);
    virtual LFResultEnum OnChar(char16_t character);

    // The record is a copy that stays valid when the handler ends the capture.
    virtual LFResultEnum OnCaptureMouseDown(const MouseCapture& capture, const math::Vector3& point,
                                            input::MouseButton button);

    /// By default ends the capture and brings hover up to date.
    virtual LFResultEnum OnCaptureMouseUp(const MouseCapture& capture, const math::Vector3& point,
                                          input::MouseButton button);
    virtual LFResultEnum OnCaptureDoubleClick(const MouseCapture& capture, const math::Vector3& point,
                                              input::MouseButton button);

    /// By default these two test the pointer against a widget that tracks hover; a drag that misses takes hover away.
    virtual LFResultEnum OnCaptureMouseMove(const MouseCapture& capture, const math::Vector3& point);
    virtual LFResultEnum OnCaptureMouseDrag(const MouseCapture& capture, const math::Vector3& point);
    virtual LFResultEnum OnCaptureWheel(const MouseCapture& capture, const math::Vector3& point, int delta);
};

} // namespace widget
