#include "Platform/Direct3D/OpenGL/GlDirect3D.h"

#include "Platform/Direct3D/OpenGL/GlDevice.h"

namespace platform::d3d {

Status GlDirect3D::GetAdapterDisplayMode(DisplayMode& mode) const {
    mode = {.format = Format::X8R8G8B8};
    return Status::Ok;
}

std::unique_ptr<Device> GlDirect3D::CreateDevice(VertexProcessing processing, const PresentParameters& parameters) {
    // The OpenGL driver decides where vertices are processed, so there is nothing else to fall back on.
    if (processing != VertexProcessing::Hardware) {
        return nullptr;
    }
    std::unique_ptr<GlContext> context = GlContext::Create(parameters.deviceWindow);
    return context ? std::make_unique<GlDevice>(std::move(context), parameters) : nullptr;
}

} // namespace platform::d3d
