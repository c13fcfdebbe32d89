#pragma once

#include "Core/Widget/Widget.h"

namespace widget {

/// A widget whose root layer is the picture of the mouse cursor (see FrameManager::SetCursorWidget).
class CursorWidget : public Widget {
public:
    static WidgetTypeId& ClassTypeId() {
        static WidgetTypeId id = WidgetTypeId::Derive(Widget::ClassTypeId());
        return id;
    }

    const WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }
};

} // namespace widget
