#include "Core/Render/Textures/ImageDataDevil.h"

#include "Core/Base/Stream.h"

#include <IL/il.h>

namespace render {

namespace {

constexpr std::uint8_t kMinSolidAlpha = 50;

/// The library, running with one image bound. Its state is global, so there is never more than one of these.
class DevilSession : base::NoCopy {
public:
    DevilSession() {
        ilInit();
        ilGenImages(1, &mImage);
        ilBindImage(mImage);
    }

    ~DevilSession() {
        ilDeleteImages(1, &mImage);
        ilShutDown();
    }

private:
    ILuint mImage = 0;
};

ILenum FileTypeOf(std::u16string_view extension) {
    constexpr std::pair<std::u16string_view, ILenum> kTypes[] = {
        {u".bmp", IL_BMP}, {u".jpg", IL_JPG}, {u".gif", IL_GIF}, {u".png", IL_PNG}, {u".tga", IL_TGA}};
    for (const auto& [known, type] : kTypes) {
        if (known == extension) {
            return type;
        }
    }
    return IL_TYPE_UNKNOWN;
}

/// Whether the chunks lead to the closing one. The library reads for ever past the end of a PNG file that was cut
/// short.
bool IsWholePng(std::string_view file) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kFieldBytes = 4;
    // Around its data a chunk has a big-endian length, a type and a checksum.
    constexpr std::size_t kFrameBytes = 3 * kFieldBytes;
    for (std::size_t chunk = kSignatureBytes; chunk + kFrameBytes <= file.size();) {
        if (file.substr(chunk + kFieldBytes, kFieldBytes) == "IEND") {
            return true;
        }
        std::size_t length = 0;
        for (const unsigned char byte : file.substr(chunk, kFieldBytes)) {
            length = length << 8 | byte;
        }
        chunk += kFrameBytes + length;
    }
    return false;
}

} // namespace

LFResultEnum ImageDataDevil::Load(base::Stream& stream, std::u16string_view extension) {
    const std::optional<std::string> file = base::ReadAll(stream);
    const ILenum type = FileTypeOf(extension);
    if (!file || file->empty() || (type == IL_PNG && !IsWholePng(*file))) {
        return LFResultEnum::Failure;
    }
    const DevilSession session;
    LF_TRY(ResultOf(ilLoadL(type, file->data(), static_cast<ILuint>(file->size())) == IL_TRUE));
    LF_TRY(SetSize(ilGetInteger(IL_IMAGE_WIDTH), ilGetInteger(IL_IMAGE_HEIGHT)));
    LF_TRY(ResultOf(ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE) == IL_TRUE));

    const auto* pixels = reinterpret_cast<const std::byte*>(ilGetData());
    mRgba.assign(pixels, pixels + Size());
    mBottomUp = ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT;
    return LFResultEnum::Ok;
}

LFResultEnum ImageDataDevil::ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) {
    const std::size_t rowBytes = static_cast<std::size_t>(GetWidth()) * kBytesPerPixel;
    for (int y = 0; y < GetHeight(); ++y) {
        const std::byte* rgba = mRgba.data() + (mBottomUp ? GetHeight() - 1 - y : y) * rowBytes;
        std::byte* bgra = destination + y * pitch;
        for (std::size_t i = 0; i < rowBytes; i += kBytesPerPixel) {
            bgra[i] = rgba[i + 2];
            bgra[i + 1] = rgba[i + 1];
            bgra[i + 2] = rgba[i];
            bgra[i + 3] = rgba[i + 3];
        }
    }
    MarkSolidPixels(pitch, destination, kMinSolidAlpha, mask);
    return LFResultEnum::Ok;
}

} // namespace render
