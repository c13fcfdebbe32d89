/*
 * Offers OpenGL through the Direct3D interface: it reports a fixed display mode and makes devices
 * for a window.
 */
#pragma once

#include "Platform/Direct3D/Direct3D.h"

namespace platform::d3d {

class GlDirect3D final : public Direct3D {
public:
    Status GetAdapterDisplayMode(DisplayMode& mode) const override;
    std::unique_ptr<Device> CreateDevice(VertexProcessing processing, const PresentParameters& parameters) override;
};

} // namespace platform::d3d
