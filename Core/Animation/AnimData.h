#pragma once

// A scene file (.scn): objects with their envelopes, and the mesh libraries that they name. The objects live as long
// as the scene is loaded. A damaged file is refused and named in the log.

#include "Core/Animation/AnimObject.h"
#include "Core/Base/Stream.h"
#include "Core/Resource/ResourceHandle.h"

#include <map>

namespace lightwave {
class MeshLibrary;
}
namespace render {
class Render;
}

namespace animation {

class AnimData final : public resource::Resource {
public:
    void SetRender(render::Render* render) { mRender = render; }
    void Release() override;

    /// Reads the objects, without their meshes.
    LFResultEnum Parse(base::Stream& stream);

    const std::string& GetSceneName() const { return mSceneName; }
    float GetStartTime() const { return mStartSeconds; }
    float GetEndTime() const { return mEndSeconds; }

    std::size_t GetObjectCount() const { return mObjects.size(); }
    const AnimObject& GetObject(std::size_t index) const { return mObjects[index]; }
    /// Null when the scene has none of that name.
    const AnimObject* FindObject(std::string_view name) const;

private:
    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;
    LFResultEnum ReadFile();
    LFResultEnum ResolveMesh(AnimObject& object);

    render::Render* mRender = nullptr;
    std::string mSceneName;
    float mStartSeconds = 0.0f;
    float mEndSeconds = 0.0f;
    std::vector<AnimObject> mObjects;
    std::map<std::string, resource::ResourceHandle<lightwave::MeshLibrary>> mLibraries;
    /// Set by a failed load. Its holders ask again and again; the file is read and named in the log the first time.
    bool mUnusable = false;
};

using SceneHandle = resource::ResourceHandle<AnimData>;

/// The loaded scene of that path, shared with whoever else holds it. The renderer is needed only for meshes.
LFResultEnum LoadScene(std::u16string_view path, render::Render* render, SceneHandle& scene);

} // namespace animation
