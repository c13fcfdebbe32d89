/*
 * Holds one factory for the whole process and falls back on OpenGL while it is empty.
 */
#include "Platform/Direct3D/Direct3D.h"

#include "Platform/Direct3D/OpenGL/GlDirect3D.h"

namespace platform::d3d {
namespace {

Direct3DFactory& InstalledFactory() {
    // Built on first use, whatever the order of static initialisation.
    static Direct3DFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Direct3D> Direct3DCreate9() {
    const Direct3DFactory& factory = InstalledFactory();
    return factory ? factory() : std::make_unique<GlDirect3D>();
}

void SetDirect3DFactory(Direct3DFactory factory) {
    InstalledFactory() = std::move(factory);
}

} // namespace platform::d3d
