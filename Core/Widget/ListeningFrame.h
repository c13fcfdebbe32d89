#pragma once

#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetHitTestListener.h"

namespace widget {

/// A frame that is its own listener, with draw hooks, and takes the mouse events that land in it.
class ListeningFrame : public Frame, public WidgetListener, public WidgetHitTestListener {
public:
    ListeningFrame() : WidgetHitTestListener(this) {
        SetListener(this, DrawHooks::On);
        GetLayer()->SetHitTestListener(this);
    }

    /// The listener's update; `Widget::Update` is the one that walks the children.
    using WidgetListener::Update;
};

} // namespace widget
