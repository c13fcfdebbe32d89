#pragma once

#include "Tools/Baker/Image/Atlas.h"
#include "Tools/Baker/Svg/Layers.h"

namespace baker {

/// The meshes that show the layers of one drawing, with the atlas they share.
class MeshLibrary {
public:
    explicit MeshLibrary(std::vector<Layer> layers);

    /// The index of the picture layer with that name; fails at `where` when there is none.
    size_t FindLayer(const std::string& name, const std::string& where) const;
    const Rect& AreaOf(size_t layer) const { return mLayers[layer].area; }
    /// The name of a mesh that shows the layer with `pivot` at its origin; made on first use.
    std::string MeshFor(size_t layer, Point pivot);

    /// Writes the library, and its textures into "images" beside it.
    void Save(const std::filesystem::path& path) const;

private:
    struct Vertex {
        Point position;
        Point texture;
    };
    struct Mesh {
        std::string name;
        size_t page = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    void AddQuad(size_t layer, const Rect& part, Point pivot);

    std::vector<Layer> mLayers;
    Atlas mAtlas;
    std::vector<Vertex> mVertices;
    std::vector<size_t> mIndices;
    std::vector<Mesh> mMeshes;
};

} // namespace baker
