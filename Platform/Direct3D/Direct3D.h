#pragma once

// The way into the graphics layer. Direct3DCreate9 gives the OpenGL driver unless a factory has been installed, which
// is how a test puts another device under the unchanged engine.

#include "Platform/Direct3D/Types.h"

#include <functional>
#include <memory>

namespace platform::d3d {

class Device;

/// The default adapter.
class Direct3D {
public:
    virtual ~Direct3D() = default;

    [[nodiscard]] virtual Status GetAdapterDisplayMode(DisplayMode& mode) const = 0;
    /// Null when the adapter cannot draw into the window. The device does not depend on this object.
    virtual std::unique_ptr<Device> CreateDevice(VertexProcessing processing, const PresentParameters& parameters) = 0;
};

std::unique_ptr<Direct3D> Direct3DCreate9();

using Direct3DFactory = std::function<std::unique_ptr<Direct3D>()>;

/// Decides what Direct3DCreate9 returns from now on; an empty factory brings the OpenGL driver back.
void SetDirect3DFactory(Direct3DFactory factory);

} // namespace platform::d3d
