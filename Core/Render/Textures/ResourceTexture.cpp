/*
 * Loads a picture from a file, a container's layer or an atlas. LoadFrom stores the source and
 * calls EnsureLoaded, which comes back through DoLoad to LoadFile or LoadLayer; both can end in
 * Decode, while an atlas member loads another ResourceTexture and holds on to it. A loaded object
 * therefore has either mTexture or mAtlas. Failures found here go through Refuse, which logs the
 * reason.
 */
#include "Core/Render/Textures/ResourceTexture.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/Path.h"
#include "Core/Render/Render.h"
#include "Core/Render/Texture.h"
#include "Core/Render/Textures/ImageLoader.h"
#include "Core/Resource/ResourceManager.h"

namespace resource {

// Constructor and destructor are defined here because the header only declares render::Texture,
// and the unique_ptr needs the complete type to delete it.
ResourceTexture::ResourceTexture() = default;
ResourceTexture::~ResourceTexture() = default;

void ResourceTexture::Release() {
    IgnoreResult(ResourceManager::Instance().Release(*this));
}

LFResultEnum ResourceTexture::LoadFrom(render::Render& render, file::ImageContainer* container,
                                       std::u16string_view layerName) {
    mSource = {&render, container, layerName};
    const LFResultEnum result = EnsureLoaded();
    // The pointers and the layer name are borrowed, so they are dropped on success and on failure
    // alike.
    mSource = {};
    return result;
}

render::Texture* ResourceTexture::GetTexture() const {
    return mAtlas ? mAtlas->GetTexture() : mTexture.get();
}

LFResultEnum ResourceTexture::DoLoad() {
    // Happens when Load is called directly and not through LoadFrom.
    if (mSource.render == nullptr) {
        return Refuse(u"no renderer was given");
    }
    return mSource.container != nullptr ? LoadLayer() : LoadFile();
}

LFResultEnum ResourceTexture::DoUnload() {
    mTexture.reset();
    mAtlas.Release();
    return LFResultEnum::Ok;
}

LFResultEnum ResourceTexture::LoadFile() {
    const auto found = file::FileManager::Instance().GetFileInfo(GetName(), file::kImageExtensions);
    if (found == nullptr) {
        return Refuse(u"there is no such file");
    }
    LF_TRY(Decode(*found, nullptr));
    // A plain file has no description, so the size is taken from the finished texture.
    rect.width = static_cast<int>(mTexture->GetWidth());
    rect.height = static_cast<int>(mTexture->GetHeight());
    return LFResultEnum::Ok;
}

LFResultEnum ResourceTexture::LoadLayer() {
    const auto found = mSource.container->GetImageFileInfo(mSource.layerName, file::kImageExtensions, nullptr);
    if (found == nullptr) {
        return Refuse(u"there is no such layer, or no file for it");
    }
    // Comes first, because the choice below and LoadAtlas go by the description taken over here.
    Assign(*found);
    return inAtlas ? LoadAtlas() : Decode(*found, found.get());
}

LFResultEnum ResourceTexture::LoadAtlas() {
    auto atlas = ResourceManager::Instance().Get<ResourceTexture>(atlasPath);
    if (!atlas) {
        return Refuse(u"the resource manager hands out no atlas");
    }
    // A handle to itself would keep the use count above zero for good, and GetTexture would call
    // itself without end.
    if (atlas.Get() == this) {
        return Refuse(u"it is its own atlas");
    }
    // No container is passed, so the atlas loads as a file under its own name. If another member
    // has loaded it already, this does nothing.
    LF_TRY(atlas->LoadFrom(*mSource.render));
    // Kept only after it has loaded; on a failure the local handle gives the atlas back.
    mAtlas = std::move(atlas);
    return LFResultEnum::Ok;
}

LFResultEnum ResourceTexture::Decode(const file::FileInfo& found, const base::ImageInfo* layer) {
    const std::unique_ptr<base::Stream> stream = found.OpenStream();
    if (stream == nullptr) {
        return Refuse(u"the file cannot be opened");
    }
    // The decoder may still read from the stream while the texture is made. Being declared later,
    // it is also destroyed before the stream.
    const auto data = render::ImageLoader::Instance().Load(*stream, file::GetExtension(found.fullPath), layer);
    if (data == nullptr) {
        return Refuse(u"the file is damaged or of an unknown kind");
    }
    std::unique_ptr<render::Texture> texture;
    if (Failed(mSource.render->CreateTexture(texture)) || Failed(texture->CreateFromImage(*data))) {
        return Refuse(u"the device cannot hold it");
    }
    mTexture = std::move(texture);
    return LFResultEnum::Ok;
}

// Reads mSource for the path, so it must run before LoadFrom clears it. The result is always
// Failure, so that callers can return it directly.
LFResultEnum ResourceTexture::Refuse(std::u16string_view reason) const {
    const std::u16string path =
        mSource.container != nullptr ? file::Join(mSource.container->GetRootPath(), mSource.layerName) : GetName();
    LF_LOG(u"Cannot load the picture '%s': %s\n") % path % reason;
    return LFResultEnum::Failure;
}

} // namespace resource
