#pragma once

#include "Core/Render/GraphicsFriend.h"
#include "Core/Render/Mesh.h"

namespace render {

class DrawParam;

/// A textured mesh in the context's colour and tint.
class DrawMeshParam : private GraphicsFriend {
public:
    DrawMeshParam(Graphics& graphics, const Mesh& mesh, const Image& texture)
        : mGraphics(&graphics), mMesh(mesh), mTexture(&texture) {}

protected:
    LFResultEnum Draw(const DrawParam& param) const;

private:
    Graphics* mGraphics;
    Mesh mMesh;
    const Image* mTexture;
};

} // namespace render
