#include "Framework/WindowIcon.h"

#include "Core/App/Window.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Render/Textures/ImageLoader.h"

namespace framework {

void LoadWindowIcon(app::Window& window, std::u16string_view path) {
    const auto stream = file::FileManager::Instance().OpenFile(path);
    const auto image = stream ? render::ImageLoader::Instance().Load(*stream, file::GetExtension(path)) : nullptr;
    if (!image || image->GetKind() != render::ImageData::Kind::Argb) {
        return;
    }
    const app::Size size{image->GetWidth(), image->GetHeight()};
    const auto pitch = static_cast<std::size_t>(size.width) * render::ImageData::kBytesPerPixel;
    std::vector<std::byte> pixels(image->Size());
    render::HitMask mask(size.width, size.height);
    if (Succeeded(image->ReadPixels(pitch, pixels.data(), mask))) {
        window.SetIcon({size, pixels});
    }
}

} // namespace framework
