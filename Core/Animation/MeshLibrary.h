#pragma once

// A mesh library file (.lib): named meshes over one vertex and one index array, with their textures from "images/"
// beside the file. The meshes live as long as the library is loaded. A damaged file is refused and named in the log.

#include "Core/Base/Stream.h"
#include "Core/Render/Image.h"
#include "Core/Render/Mesh.h"
#include "Core/Resource/Resource.h"

#include <map>
#include <memory>
#include <vector>

namespace base {
class BinaryReader;
}
namespace render {
class Render;
}

namespace lightwave {

struct LibraryMesh {
    std::string name;
    std::u16string textureName;
    render::Mesh geometry;
    const render::Image* texture = nullptr;
};

class MeshLibrary final : public resource::Resource {
public:
    void SetRender(render::Render* render) { mRender = render; }
    void Release() override;

    /// Reads the meshes, without their textures.
    LFResultEnum Parse(base::Stream& stream);
    LFResultEnum LoadTextures();

    const std::vector<LibraryMesh>& GetMeshes() const { return mMeshes; }
    /// Null when the library has none of that name.
    const LibraryMesh* FindMesh(std::string_view name) const;

private:
    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;
    LFResultEnum ReadMesh(base::BinaryReader& reader, std::span<const std::uint32_t> storedIndices, LibraryMesh& mesh);

    render::Render* mRender = nullptr;
    std::vector<std::uint32_t> mIndices;
    std::vector<render::SVertex2D> mVertices;
    std::vector<LibraryMesh> mMeshes;
    std::map<std::u16string, std::unique_ptr<render::Image>> mTextures;
};

} // namespace lightwave
