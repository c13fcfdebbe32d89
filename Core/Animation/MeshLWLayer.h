#pragma once

#include "Core/Layer/Layer.h"

namespace lightwave {
struct LibraryMesh;
}

namespace layer {

/// Draws a mesh that it borrows from a loaded library.
class MeshLWLayer final : public Layer {
public:
    explicit MeshLWLayer(const lightwave::LibraryMesh& mesh) : mMesh(mesh) {}

private:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

    const lightwave::LibraryMesh& mMesh;
};

} // namespace layer
