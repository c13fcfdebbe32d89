#pragma once

#include "PsdReader/Fields.h"

namespace psd {

/// The decoded channels of one picture, one byte per pixel each. A channel that the picture lacks is null.
struct Planes {
    std::size_t pixelCount = 0;
    std::array<const std::uint8_t*, 4> colors{};
    /// The channel after the colours: transparency, or black in a multichannel picture.
    const std::uint8_t* extra = nullptr;

    /// Index `ColorPlaneCount(mode)` is the extra channel.
    void Set(ColorMode mode, std::size_t index, const std::uint8_t* samples);
};

struct Palette {
    /// Indices beyond these are transparent.
    std::span<const Argb> colors;
    std::optional<std::size_t> transparentIndex;
};

std::size_t ColorPlaneCount(ColorMode mode);
Palette DocumentPalette(const Context& context);

/// Fails when a colour channel that the mode needs is missing.
Status ConvertPixels(ColorMode mode, const Planes& planes, const Palette& palette, std::vector<Argb>& pixels);

} // namespace psd
