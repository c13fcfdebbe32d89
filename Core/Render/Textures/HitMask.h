#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

/// One bit per pixel of a texture: whether the pointer can hit it.
class HitMask {
public:
    HitMask() = default;
    /// No pixel is solid yet.
    HitMask(int width, int height)
        : mWidth(width), mHeight(height), mBits((static_cast<std::size_t>(width) * height + 7) / 8) {}

    /// The pixel must lie inside.
    void SetSolid(int x, int y) {
        const std::size_t bit = BitOf(x, y);
        mBits[bit / 8] |= 1u << (bit % 8);
    }

    /// Row by row from the top left, bit `y * width + x` is pixel (x, y). Sets the eight bits from `8 * index` on,
    /// the lowest from the least significant bit of `bits`. The byte must lie inside.
    void SetEight(std::size_t index, std::uint8_t bits) { mBits[index] = bits; }

    /// False outside.
    bool IsSolid(int x, int y) const {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
            return false;
        }
        const std::size_t bit = BitOf(x, y);
        return ((mBits[bit / 8] >> (bit % 8)) & 1) != 0;
    }

private:
    std::size_t BitOf(int x, int y) const { return static_cast<std::size_t>(y) * mWidth + x; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint8_t> mBits;
};

} // namespace render
