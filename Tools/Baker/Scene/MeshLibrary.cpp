/*
 * Builds textured meshes for the layers of a drawing and saves them with the atlas pages they use.
 * Asking for a mesh cuts the layer's picture into the parts worth drawing, appends one quad for
 * each to vertex and index lists shared by the whole library, and records which ranges belong to
 * the mesh. A layer's index serves both the layer list and the atlas, so the two must keep the
 * same order. Saving writes what has been asked for up to then.
 */
#include "Tools/Baker/Scene/MeshLibrary.h"

#include "Tools/Baker/Base/ByteWriter.h"
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Base/Text.h"

#include <algorithm>

namespace baker {
namespace {

constexpr uint32_t kClosingNumber = 2012;

/// The parts of a picture that are worth drawing: the cells of a grid that show anything, or the whole when leaving
/// out the others would save little.
std::vector<Rect> VisibleParts(const Bitmap& picture) {
    constexpr int kCellPixels = 48;
    constexpr double kWorthwhileShare = 0.8;
    std::vector<Rect> cells;
    double area = 0;
    for (int y = 0; y < picture.Height(); y += kCellPixels) {
        for (int x = 0; x < picture.Width(); x += kCellPixels) {
            // Cells at the right and bottom are cut to the picture: a width of 100 gives cells of
            // 48, 48 and 4.
            const Rect cell{x, y, std::min(kCellPixels, picture.Width() - x),
                            std::min(kCellPixels, picture.Height() - y)};
            // The cell is tested with a margin of one pixel, so ink just across its border keeps
            // it too.
            if (!picture.Cropped(cell.Grown(1)).InkBounds().Empty()) {
                cells.push_back(cell);
                area += cell.width * cell.height;
            }
        }
    }
    // For a picture of 96 by 96, three inked cells cover 6912 of 9216 pixels, under the limit of
    // 7372.8, and are used; with four the whole picture is one part. A picture without ink also
    // stays whole.
    const bool saves = area > 0 && area < kWorthwhileShare * picture.Width() * picture.Height();
    return saves ? cells : std::vector{picture.Bounds()};
}

} // namespace

// The atlas is built from mLayers, not from the parameter, which has been moved from by then. This
// needs mLayers to be declared before mAtlas.
MeshLibrary::MeshLibrary(std::vector<Layer> layers) : mLayers(std::move(layers)), mAtlas(PicturesOf(mLayers)) {}

size_t MeshLibrary::FindLayer(const std::string& name, const std::string& where) const {
    for (size_t i = 0; i < mLayers.size(); ++i) {
        // Layers without a picture are passed over, yet still count towards the index, so that it
        // fits mLayers and the atlas alike.
        if (mLayers[i].name == name && !mLayers[i].picture.Empty()) {
            return i;
        }
    }
    Fail(where, "the scene's art has no layer '" + name + "'");
}

std::string MeshLibrary::MeshFor(size_t layer, Point pivot) {
    // The name is also the key for reuse: pivots that FormatNumber writes alike share one mesh.
    std::string name = mLayers[layer].name + "@" + FormatNumber(pivot.x) + "," + FormatNumber(pivot.y);
    if (std::none_of(mMeshes.begin(), mMeshes.end(), [&name](const Mesh& mesh) { return mesh.name == name; })) {
        const size_t firstVertex = mVertices.size();
        const size_t firstIndex = mIndices.size();
        for (const Rect& part : VisibleParts(mLayers[layer].picture)) {
            AddQuad(layer, part, pivot);
        }
        mMeshes.push_back({name, mAtlas.PlaceOf(layer).page, firstVertex, mVertices.size() - firstVertex, firstIndex,
                           mIndices.size() - firstIndex});
    }
    return name;
}

void MeshLibrary::AddQuad(size_t layer, const Rect& part, Point pivot) {
    // Two triangles, clockwise on screen; the file counts vertices from 1.
    for (const size_t corner : {1, 2, 3, 1, 3, 4}) {
        // Must run before the vertices are pushed, since it counts on from the present size: the
        // first quad gets 1, 2, 3, 1, 3, 4 and the second 5, 6, 7, 5, 7, 8. The numbers run
        // through the whole library and do not restart for each mesh.
        mIndices.push_back(mVertices.size() + corner);
    }
    const Atlas::Place& place = mAtlas.PlaceOf(layer);
    const TextureRect texture = mAtlas.TextureRectOf({place.page, part.Moved(place.area.x, place.area.y)});
    // The part is relative to the picture, so it is moved by the layer's corner and then by the
    // pivot: a part at 48 in a layer at 100 with its pivot at 120 starts at 28.
    const Rect area = part.Moved(AreaOf(layer).x, AreaOf(layer).y);
    const double left = area.x - pivot.x;
    const double top = area.y - pivot.y;
    mVertices.push_back({{left, top}, {texture.left, texture.top}});
    mVertices.push_back({{left + area.width, top}, {texture.right, texture.top}});
    mVertices.push_back({{left + area.width, top + area.height}, {texture.right, texture.bottom}});
    mVertices.push_back({{left, top + area.height}, {texture.left, texture.bottom}});
}

void MeshLibrary::Save(const std::filesystem::path& path) const {
    // Used for the files and for the names inside the library, so that they agree: page 0 of
    // "room.scn" is "room_0" plus the page's extension.
    const auto textureName = [this, &path](size_t page) {
        return path.stem().string() + "_" + std::to_string(page) + mAtlas.PageExtension(page);
    };
    mAtlas.SavePages([&](size_t page) { return path.parent_path() / "images" / textureName(page); });

    ByteWriter file;
    file.U32(mIndices.size());
    for (const size_t index : mIndices) {
        file.U32(index);
    }
    file.U32(mVertices.size());
    for (const Vertex& vertex : mVertices) {
        for (const double number : {vertex.position.x, vertex.position.y, 0.0, vertex.texture.x, vertex.texture.y}) {
            file.F32(number);
        }
    }
    file.U32(mMeshes.size());
    for (const Mesh& mesh : mMeshes) {
        file.String(mesh.name);
        file.String(textureName(mesh.page));
        // These starts count from 0, unlike the vertex numbers in the index list.
        for (const size_t number : {mesh.firstVertex, mesh.vertexCount, mesh.firstIndex, mesh.indexCount}) {
            file.U32(number);
        }
    }
    file.U32(kClosingNumber);
    WriteFile(path, file.Bytes());
}

} // namespace baker
