#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Resource/Resource.h"
#include "Core/Resource/ResourceHandle.h"

#include <memory>
#include <string_view>

namespace file {
struct FileInfo;
class ImageContainer;
} // namespace file
namespace render {
class Render;
class Texture;
} // namespace render

namespace resource {

/// A picture shared by name: a device texture of its own, or a region of an atlas that it keeps loaded.
class ResourceTexture final : public Resource, public base::ImageInfo {
public:
    ResourceTexture();
    ~ResourceTexture() override;

    void Release() override;

    /// Unless it is loaded already: loads the file of the resource's name or, with a container, that layer of it.
    LFResultEnum LoadFrom(render::Render& render, file::ImageContainer* container = nullptr,
                          std::u16string_view layerName = {});

    /// For an atlas member, the texture of the outermost atlas. Null while not loaded.
    render::Texture* GetTexture() const;

private:
    /// Where the picture comes from; borrowed for the time of `LoadFrom`.
    struct Source {
        render::Render* render = nullptr;
        file::ImageContainer* container = nullptr;
        std::u16string_view layerName;
    };

    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;

    LFResultEnum LoadFile();
    LFResultEnum LoadLayer();
    LFResultEnum LoadAtlas();
    LFResultEnum Decode(const file::FileInfo& found, const base::ImageInfo* layer);
    LFResultEnum Refuse(std::u16string_view reason) const;

    Source mSource;
    ResourceHandle<ResourceTexture> mAtlas;
    std::unique_ptr<render::Texture> mTexture;
};

} // namespace resource
