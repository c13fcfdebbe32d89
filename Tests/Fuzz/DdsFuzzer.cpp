/*
 * Feeds arbitrary bytes to the DDS loader and, when they are accepted, reads the pixels into a
 * buffer of just the needed size. A picture that loads must also be readable, or the run aborts.
 */
#include "Core/Base/MemoryStream.h"
#include "Core/Render/Textures/ImageDataDDS.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Kind = render::ImageData::Kind;
    base::MemoryStream stream(std::as_bytes(std::span(data, size)));
    render::ImageDataDDS picture;
    if (Failed(picture.Load(stream, u".dds"))) {
        return 0;
    }
    // Exactly the top level of a texture, so that the sanitizer sees a byte too many.
    const bool plain = picture.GetKind() == Kind::Argb;
    const std::size_t side = plain ? 1 : 4;
    const std::size_t unitBytes = plain ? 4 : picture.GetKind() == Kind::Dxt1 ? 8 : 16;
    // Compressed kinds are stored in blocks of 4 by 4 pixels, so sizes round up: a Dxt1 width of 5
    // gives (5 + 3) / 4 * 8 = 16 bytes.
    const std::size_t pitch = (picture.GetWidth() + side - 1) / side * unitBytes;
    std::vector<std::byte> level((picture.GetHeight() + side - 1) / side * pitch);
    render::HitMask mask(picture.GetWidth(), picture.GetHeight());
    if (Failed(picture.ReadPixels(pitch, level.data(), mask))) {
        std::abort();
    }
    return 0;
}
