/*
 * Packs a list of vertex elements into one format code: each element adds its bits through
 * FormatBits, and the number of texture coordinate sets goes in last.
 */
#include "Core/Render/Buffers/VertexDeclaration.h"

#include <array>

namespace render {

namespace {

constexpr std::uint32_t kTexCoordCountShift = 8;
constexpr std::uint32_t kTexCoordSizeShift = 16;

std::uint32_t FormatBits(const VertexElement& element, std::size_t texCoordSet) {
    if (element.usage == VertexUsage::TexCoord) {
        constexpr std::array<std::uint32_t, 4> kSizeBits{3, 0, 1, 2};
        // Components run from 1 to 4, and two of them add no bits. Three in set 1 give 1 << 18.
        return kSizeBits[element.components - 1] << (2 * texCoordSet + kTexCoordSizeShift);
    }
    constexpr std::array<std::uint32_t, 5> kUsageBits{0x002, 0x4002, 0x010, 0x040, 0x080};
    return kUsageBits[static_cast<std::size_t>(element.usage)];
}

} // namespace

VertexDeclaration::VertexDeclaration(std::uint32_t typeId, std::uint32_t stride, CacheSizes cacheSizes,
                                     std::initializer_list<VertexElement> elements)
    : mTypeId(typeId), mStride(stride), mCacheSizes(cacheSizes), mElements(elements) {
    for (const VertexElement& element : mElements) {
        // The list's size before the push is this set's own index.
        mFormatCode |= FormatBits(element, mTexCoordSets.size());
        if (element.usage == VertexUsage::TexCoord) {
            mTexCoordSets.push_back(element);
        }
    }
    // SVertex2D gives 0x4002 | 0x040 | 0x080 | 0x100 = 0x41C2.
    mFormatCode |= static_cast<std::uint32_t>(mTexCoordSets.size()) << kTexCoordCountShift;
}

} // namespace render
