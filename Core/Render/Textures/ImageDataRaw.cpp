/*
 * Takes pixels that have no header: the size comes from the rectangle given at construction. Load
 * only checks that enough bytes remain and reads none, so ReadPixels needs the same stream, still
 * open and unmoved.
 */
#include "Core/Render/Textures/ImageDataRaw.h"

#include "Core/Base/Stream.h"

namespace render {

namespace {
constexpr std::uint8_t kMinSolidAlpha = 10;
}

LFResultEnum ImageDataRaw::Load(base::Stream& stream, std::u16string_view /*extension*/) {
    mStream = &stream;
    LF_TRY(SetSize(mRect.width, mRect.height));
    return ResultOf(stream.Remaining() >= Size());
}

LFResultEnum ImageDataRaw::ReadPixels(std::size_t pitch, std::byte* destination, HitMask& mask) {
    LF_TRY(ReadRows(*mStream, GetHeight(), GetWidth() * kBytesPerPixel, pitch, destination));
    MarkSolidPixels(pitch, destination, kMinSolidAlpha, mask);
    return LFResultEnum::Ok;
}

} // namespace render
