/*
 * Reads named meshes from a binary stream and ties them to their textures. DoLoad runs Parse
 * first, since LoadTextures goes by the texture names that it fills in. The meshes hold spans into
 * the shared vertex and index arrays and plain pointers to images in the texture map, so those
 * containers must stay unchanged while a mesh is in use.
 */
#include "Core/Animation/MeshLibrary.h"

#include "Core/Base/BinaryReader.h"
#include "Core/Base/Log.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"
#include "Core/Render/Render.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>

namespace lightwave {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kOlderClosingNumber = 2011;
constexpr std::uint32_t kClosingNumber = 2012;
/// Two empty names and two ranges.
constexpr std::size_t kSmallestMeshBytes = 2 * 4 + 4 * 4;
/// Marks the places of the index array that no mesh has taken yet.
constexpr std::uint32_t kUnclaimed = 0xFFFFFFFF;

struct StoredVertex {
    float x, y, z, u, v;
};

struct StoredRange {
    // Subtracts rather than adds, because first + count could wrap: 4294967295 + 2 would come out
    // as 1 and seem to fit.
    bool FitsIn(std::size_t size) const { return first <= size && count <= size - first; }

    std::uint32_t first;
    std::uint32_t count;
};

render::SVertex2D ReadVertex(base::BinaryReader& reader) {
    const auto stored = reader.Read<StoredVertex>();
    // The file's v runs the other way, so 0.25 becomes 0.75.
    return {stored.x, stored.y, stored.z, 1.0f, kWhite, kWhite, stored.u, 1.0f - stored.v};
}

} // namespace

void MeshLibrary::Release() {
    IgnoreResult(resource::ResourceManager::Instance().Release(*this));
}

LFResultEnum MeshLibrary::Parse(base::Stream& stream) {
    base::BinaryReader reader(stream);
    std::vector<std::uint32_t> storedIndices(reader.ReadCount(sizeof(std::uint32_t)));
    reader.ReadInto(std::span(storedIndices));
    mIndices.assign(storedIndices.size(), kUnclaimed);

    // The array gets its full size before any mesh is read, because ReadMesh takes spans that a
    // later growth would leave dangling.
    mVertices.resize(reader.ReadCount(sizeof(StoredVertex)));
    for (render::SVertex2D& vertex : mVertices) {
        vertex = ReadVertex(reader);
    }

    mMeshes.assign(reader.ReadCount(kSmallestMeshBytes), {});
    for (LibraryMesh& mesh : mMeshes) {
        LF_TRY(ReadMesh(reader, storedIndices, mesh));
    }

    // A misread earlier part is unlikely to leave the stream at one of these two numbers, so this
    // also checks the layout.
    const auto closingNumber = reader.Read<std::uint32_t>();
    return ResultOf(closingNumber == kOlderClosingNumber || closingNumber == kClosingNumber);
}

LFResultEnum MeshLibrary::ReadMesh(base::BinaryReader& reader, std::span<const std::uint32_t> storedIndices,
                                   LibraryMesh& mesh) {
    mesh.name = reader.ReadString();
    mesh.textureName = base::StringToWide(reader.ReadString(), base::StringEncoding::Bytes);
    const auto vertices = reader.Read<StoredRange>();
    const auto indices = reader.Read<StoredRange>();
    LF_TRY(reader.Result());
    // Both ranges must be checked before the loop indexes the arrays and the spans are cut.
    LF_TRY(ResultOf(vertices.FitsIn(mVertices.size()) && indices.FitsIn(mIndices.size())));

    for (std::size_t at = indices.first; at < indices.first + indices.count; ++at) {
        // The file counts through the whole vertex array, from 1. Meshes may share indices only if they agree on them.
        const std::uint32_t index = storedIndices[at] - vertices.first - 1;
        // Makes the index relative to the mesh: with first = 10, a stored 11 becomes 0. A stored 5
        // wraps round to a huge number and is refused by the same comparison.
        LF_TRY(ResultOf(index < vertices.count && (mIndices[at] == kUnclaimed || mIndices[at] == index)));
        mIndices[at] = index;
    }
    mesh.geometry = {std::span(mVertices).subspan(vertices.first, vertices.count),
                     std::span(mIndices).subspan(indices.first, indices.count)};
    return LFResultEnum::Ok;
}

LFResultEnum MeshLibrary::LoadTextures() {
    const std::u16string folder = file::GetDirectoryNoDrive(GetName()) + u"images/";
    for (LibraryMesh& mesh : mMeshes) {
        // Meshes that name the same texture share one image, loaded for the first of them.
        std::unique_ptr<render::Image>& texture = mTextures[mesh.textureName];
        if (!texture) {
            LF_TRY(ResultOf(mRender != nullptr));
            LF_TRY(mRender->LoadImage(folder + file::ToForwardSlashes(mesh.textureName), nullptr, texture));
        }
        mesh.texture = texture.get();
    }
    return LFResultEnum::Ok;
}

// Of several meshes with the same name the first is found. The pointer is good until the library
// is unloaded.
const LibraryMesh* MeshLibrary::FindMesh(std::string_view name) const {
    const auto found =
        std::find_if(mMeshes.begin(), mMeshes.end(), [name](const LibraryMesh& mesh) { return mesh.name == name; });
    return found != mMeshes.end() ? &*found : nullptr;
}

LFResultEnum MeshLibrary::DoLoad() {
    base::MemoryStream stream(file::ReadFile(GetName()).value_or(""));
    if (Failed(Parse(stream))) {
        LF_LOG(u"The mesh library '%s' is missing or damaged\n") % GetName();
    } else if (Succeeded(LoadTextures())) {
        return LFResultEnum::Ok;
    }
    // Either failure ends here, so a half-read library keeps no meshes or textures.
    IgnoreResult(DoUnload());
    return LFResultEnum::Failure;
}

LFResultEnum MeshLibrary::DoUnload() {
    mMeshes.clear();
    mIndices.clear();
    mVertices.clear();
    mTextures.clear();
    return LFResultEnum::Ok;
}

} // namespace lightwave
