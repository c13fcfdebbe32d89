#pragma once

#include "Core/Base/Math/Vector3.h"
#include "Core/Base/WatchPtr.h"

namespace layer {
class Layer;
}

namespace widget {

class Widget;

/// Who gets every mouse event from a press until its release. Empty without a widget.
struct MouseCapture {
    base::WatchPtr<Widget> widget;
    base::WatchPtr<layer::Layer> layer;
    math::Vector3 pressPoint;     ///< In the layer's space.
    bool relativeToParent = true; ///< Points are delivered in the space of the layer's parent rather than its own.
};

} // namespace widget
