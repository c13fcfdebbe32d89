/*
 * Loads scenes: objects with their envelopes, linked to parents by index, and the meshes that they
 * name. DoLoad goes through ReadFile, which has Parse read and check the objects and then looks up
 * each mesh in a library beside the scene. The libraries are kept by name in mLibraries, so
 * objects share them. A failure at any stage empties the scene and marks it unusable, after which
 * DoLoad no longer touches the file.
 */
#include "Core/Animation/AnimData.h"

#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/BinaryReader.h"
#include "Core/Base/Log.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>

namespace animation {
namespace {

// ReadEnvelopes fills the keys directly from the stream, so the struct's layout is the file's
// layout.
static_assert(sizeof(EnvelopeKey) == 36);

/// Three empty names, four numbers and ten empty envelopes.
constexpr std::size_t kSmallestObjectBytes = 3 * 4 + 4 * 4 + 10 * 12;
/// Layer trees are walked recursively. This also catches objects that are their own ancestors.
constexpr int kDeepestNesting = 256;

// Takes four bytes, and only 1 counts as set; other values read as false.
bool ReadFlag(base::BinaryReader& reader) {
    return reader.Read<std::uint32_t>() == 1;
}

// The file has the key count and both behaviours first and the keys after them, so the list is
// sized before it is filled.
void ReadEnvelopes(base::BinaryReader& reader, std::initializer_list<Envelope*> envelopes) {
    for (Envelope* envelope : envelopes) {
        envelope->keys.resize(reader.ReadCount(sizeof(EnvelopeKey)));
        envelope->preBehaviour = reader.Read<Envelope::Behaviour>();
        envelope->postBehaviour = reader.Read<Envelope::Behaviour>();
        reader.ReadInto(std::span(envelope->keys));
    }
}

// The reads follow the order of the fields in the file; moving one would shift all that come after
// it.
void ReadObject(base::BinaryReader& reader, AnimObject& object) {
    object.name = reader.ReadString();
    object.libraryName = reader.ReadString();
    object.meshName = reader.ReadString();
    // The file counts parents from one and uses 0 for none: 3 becomes index 2. Whether that index
    // exists is checked later, in FormTrees, as the parent may come later in the file.
    if (const auto parentNumber = reader.Read<std::uint32_t>(); parentNumber != 0) {
        object.parentIndex = parentNumber - 1;
    }
    object.additive = ReadFlag(reader);
    // The stored flag has the opposite sense: 1 turns the inheriting off.
    object.inheritAlpha = !ReadFlag(reader);
    // The four colour envelopes are in the file only if this flag is set; otherwise color stays
    // empty.
    if (ReadFlag(reader)) {
        object.color = AnimObject::ColorEnvelopes{};
        ReadEnvelopes(reader,
                      {&object.color->red, &object.color->green, &object.color->blue, &object.color->tintAmount});
    }
    ReadEnvelopes(reader, {&object.x, &object.y, &object.z, &object.heading, &object.pitch, &object.bank,
                           &object.scaleX, &object.scaleY, &object.scaleZ, &object.dissolve});
}

// Walks from each object up to its root. An index beyond the list fails before it is used for the
// next step, and a loop of parents, such as two objects naming each other, fails once the walk
// passes 256 steps. An empty list passes.
bool FormTrees(const std::vector<AnimObject>& objects) {
    for (const AnimObject& object : objects) {
        int depth = 0;
        for (auto parent = object.parentIndex; parent; parent = objects[*parent].parentIndex) {
            if (*parent >= objects.size() || ++depth > kDeepestNesting) {
                return false;
            }
        }
    }
    return true;
}

// These exact names stand for no mesh, so such objects are not looked up and cannot make the scene
// fail.
bool NamesMesh(const AnimObject& object) {
    return object.libraryName != "null" && object.libraryName != "screen_res" && object.meshName != "null";
}

} // namespace

void AnimData::Release() {
    IgnoreResult(resource::ResourceManager::Instance().Release(*this));
}

LFResultEnum AnimData::Parse(base::Stream& stream) {
    base::BinaryReader reader(stream);
    mSceneName = reader.ReadString();
    mStartSeconds = reader.Read<float>();
    mEndSeconds = reader.Read<float>();
    // Assigning replaces the objects of an earlier parse. One object takes at least 12 + 16 + 120
    // = 148 bytes, which is what ReadCount is told.
    mObjects.assign(reader.ReadCount(kSmallestObjectBytes), {});
    for (AnimObject& object : mObjects) {
        ReadObject(reader, object);
    }
    // Read errors are checked once, after all objects, and before the parent links are followed.
    LF_TRY(reader.Result());
    return ResultOf(FormTrees(mObjects));
}

// Of several objects with one name the first is found. The pointer goes into mObjects, so it is
// valid only until the scene is parsed again or unloaded.
const AnimObject* AnimData::FindObject(std::string_view name) const {
    const auto found = std::find_if(mObjects.begin(), mObjects.end(),
                                    [name](const AnimObject& object) { return object.name == name; });
    return found != mObjects.end() ? &*found : nullptr;
}

LFResultEnum AnimData::DoLoad() {
    if (mUnusable) {
        return LFResultEnum::Failure;
    }
    const LFResultEnum result = ReadFile();
    if (Failed(result)) {
        // DoUnload does not reset this, so later calls fail at once and do not read the file or
        // log the same message again.
        mUnusable = true;
        // Drops the objects and libraries read so far; the first failure is the one that is
        // returned.
        IgnoreResult(DoUnload());
    }
    return result;
}

LFResultEnum AnimData::DoUnload() {
    // The objects go first, so that none is left pointing to a mesh after its library is let go.
    mObjects.clear();
    mLibraries.clear();
    return LFResultEnum::Ok;
}

LFResultEnum AnimData::ReadFile() {
    // A missing file becomes an empty stream, on which Parse fails, so one message serves both
    // cases.
    base::MemoryStream stream(file::ReadFile(GetName()).value_or(""));
    if (Failed(Parse(stream))) {
        LF_LOG(u"The scene '%s' is missing or damaged\n") % GetName();
        return LFResultEnum::Failure;
    }
    for (AnimObject& object : mObjects) {
        if (NamesMesh(object)) {
            // One mesh that cannot be found fails the whole scene.
            LF_TRY(ResolveMesh(object));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum AnimData::ResolveMesh(AnimObject& object) {
    // A new name adds an empty entry, which is filled below; later objects that name the same
    // library find it already loaded.
    auto& library = mLibraries[object.libraryName];
    if (!library) {
        const std::u16string name = base::StringToWide(object.libraryName, base::StringEncoding::Bytes);
        // The library lies in the scene's own folder: the name "chips" leads to "chips.lib" there.
        // Nothing is put between folder and name, so the folder must end in a separator.
        library = resource::ResourceManager::Instance().Get<lightwave::MeshLibrary>(
            file::GetDirectoryNoDrive(GetName()) + name + u".lib");
        library->SetRender(mRender);
        LF_TRY(library->EnsureLoaded());
    }
    object.mesh = library->FindMesh(object.meshName);
    if (object.mesh == nullptr) {
        LF_LOG(u"The scene '%s' needs the mesh '%s', which '%s' lacks\n") % GetName() % object.meshName %
            library->GetName();
    }
    return ResultOf(object.mesh != nullptr);
}

// Sets the render before loading, because ResolveMesh passes it on to the libraries. The caller's
// handle changes only on success, so after a failure it still holds its former scene.
LFResultEnum LoadScene(std::u16string_view path, render::Render* render, SceneHandle& scene) {
    SceneHandle loaded = resource::ResourceManager::Instance().Get<AnimData>(path);
    loaded->SetRender(render);
    LF_TRY(loaded->EnsureLoaded());
    scene = std::move(loaded);
    return LFResultEnum::Ok;
}

} // namespace animation
