/*
 * Draws the borrowed mesh within a DrawScope; its texture must be set before the first draw.
 */
#include "Core/Animation/MeshLWLayer.h"

#include "Core/Animation/MeshLibrary.h"
#include "Core/Layer/DrawScope.h"

namespace layer {

LFResultEnum MeshLWLayer::DrawSelf(render::Graphics& graphics) {
    const DrawScope scope(graphics, *this);
    graphics.DrawMesh(mMesh.geometry, *mMesh.texture);
    return LFResultEnum::Ok;
}

} // namespace layer
