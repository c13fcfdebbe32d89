/*
 * Keeps one object for each kind and name: Get finds or creates it, and Release takes it out and
 * deletes it.
 */
#include "Core/Resource/ResourceManager.h"

namespace resource {

Resource* ResourceManager::Get(std::type_index kind, std::u16string_view name, std::unique_ptr<Resource> (*create)()) {
    auto& resources = mKinds[kind].resources;
    if (const auto found = resources.find(name); found != resources.end()) {
        return found->second;
    }
    std::unique_ptr<Resource> resource = create();
    // A refused resource is still owned by the unique_ptr here and is deleted on return.
    if (Failed(resource->SetName(name))) {
        return nullptr;
    }
    return resources.emplace(name, resource.release()).first->second;
}

LFResultEnum ResourceManager::Release(Resource& resource) {
    auto& resources = mKinds[typeid(resource)].resources;
    const auto found = resources.find(resource.GetName());
    // An object that the map does not hold is neither unloaded nor deleted.
    if (found == resources.end() || found->second != &resource) {
        return LFResultEnum::Ok;
    }
    if (resource.IsLoaded()) {
        LF_TRY(resource.UnLoad());
    }
    resources.erase(found);
    delete &resource;
    return LFResultEnum::Ok;
}

} // namespace resource
