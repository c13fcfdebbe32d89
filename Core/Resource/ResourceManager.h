#pragma once

#include "Core/Base/Singletone.h"
#include "Core/Resource/ResourceHandle.h"

#include <map>
#include <memory>
#include <typeindex>

namespace resource {

class Destroyer {
public:
    virtual ~Destroyer() = default;
};

/// Frees one kind's map at shutdown. Resources that are still held then are left alone: their device may be gone.
class MapDestroyer final : public Destroyer {
public:
    std::map<std::u16string, Resource*, std::less<>> resources;
};

class ResourceManager : public base::Singletone<ResourceManager> {
public:
    /// The resource of that kind and name; a new one is not loaded. Empty if the kind refuses the name.
    template <typename Kind>
    ResourceHandle<Kind> Get(std::u16string_view name) {
        Resource* resource =
            Get(typeid(Kind), name, []() -> std::unique_ptr<Resource> { return std::make_unique<Kind>(); });
        return resource != nullptr ? ResourceHandle<Kind>(static_cast<Kind&>(*resource)) : ResourceHandle<Kind>();
    }

    /// Unloads and deletes the resource. One that fails to unload is kept.
    LFResultEnum Release(Resource& resource);

protected:
    /// Null when the kind refuses the name.
    virtual Resource* Get(std::type_index kind, std::u16string_view name, std::unique_ptr<Resource> (*create)());

private:
    std::map<std::type_index, MapDestroyer> mKinds;
};

} // namespace resource
