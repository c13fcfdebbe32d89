#pragma once

#include <cstdint>

namespace render {

/// Channels run from 0 to 1. A new colour is opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color FromArgb(std::uint32_t argb) {
        const auto channel = [argb](unsigned shift) { return static_cast<float>((argb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), channel(24)};
    }

    constexpr void SetArgb(std::uint32_t argb) { *this = FromArgb(argb); }

    /// Truncates each channel; one that has left its range, as under an overshooting curve, is held at the end of it.
    constexpr std::uint32_t ToArgb() const {
        const auto byte = [](float channel) {
            return channel >= 1.0f ? 0xFFU : channel > 0.0f ? static_cast<std::uint32_t>(channel * 255.0f) : 0U;
        };
        return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace render
