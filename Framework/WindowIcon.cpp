#include "Framework/WindowIcon.h"

#include "Core/App/Window.h"
#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Render/Textures/ImageLoader.h"

namespace framework {
namespace {

void Refuse(std::u16string_view path, std::u16string_view reason) {
    LF_LOG(u"Cannot load the window icon '%s': %s\n") % path % reason;
}

} // namespace

void LoadWindowIcon(app::Window& window, std::u16string_view path) {
    const auto found = file::FileManager::Instance().GetFileInfo(path);
    if (!found) {
        return Refuse(path, u"there is no such file");
    }
    const auto stream = found->OpenStream();
    if (!stream) {
        return Refuse(path, u"the file cannot be opened");
    }
    const auto image = render::ImageLoader::Instance().Load(*stream, file::GetExtension(path));
    if (!image) {
        return Refuse(path, u"the file is damaged or of an unknown kind");
    }
    if (image->GetKind() != render::ImageData::Kind::Argb) {
        return Refuse(path, u"its pixels are compressed");
    }
    const app::Size size{image->GetWidth(), image->GetHeight()};
    const auto pitch = static_cast<std::size_t>(size.width) * render::ImageData::kBytesPerPixel;
    std::vector<std::byte> pixels(image->Size());
    render::HitMask mask(size.width, size.height);
    if (Failed(image->ReadPixels(pitch, pixels.data(), mask))) {
        return Refuse(path, u"its pixels cannot be read");
    }
    window.SetIcon({size, pixels});
}

} // namespace framework
