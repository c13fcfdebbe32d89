#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace render {

enum class VertexUsage : std::uint32_t { Position, PositionW, Normal, Diffuse, Specular, TexCoord };

struct VertexElement {
    std::string_view name;
    /// In bytes, like `size`.
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    VertexUsage usage = VertexUsage::Position;
    std::uint32_t components = 0;
};

/// In elements.
struct CacheSizes {
    std::uint32_t main = 0;
    std::uint32_t overflow = 0;
};

/// The layout of one vertex type.
class VertexDeclaration {
public:
    /// The first element is the position. A type whose cache sizes are both 0 gets no cache.
    VertexDeclaration(std::uint32_t typeId, std::uint32_t stride, CacheSizes cacheSizes,
                      std::initializer_list<VertexElement> elements);

    std::uint32_t GetTypeId() const { return mTypeId; }
    std::uint32_t GetStride() const { return mStride; }
    const CacheSizes& GetCacheSizes() const { return mCacheSizes; }
    /// The device's flexible vertex format.
    std::uint32_t GetFormatCode() const { return mFormatCode; }
    std::string_view GetName() const { return mElements.front().name; }
    const VertexElement& GetPosition() const { return mElements.front(); }
    std::span<const VertexElement> GetElements() const { return mElements; }
    std::span<const VertexElement> GetTexCoordSets() const { return mTexCoordSets; }

private:
    std::uint32_t mTypeId;
    std::uint32_t mStride;
    CacheSizes mCacheSizes;
    std::uint32_t mFormatCode = 0;
    std::vector<VertexElement> mElements;
    std::vector<VertexElement> mTexCoordSets;
};

} // namespace render
