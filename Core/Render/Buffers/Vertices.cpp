/*
 * Describes the vertex structs to the registry, each with its element offsets, byte sizes and
 * cache sizes, and looks the layouts up again by type id. The Register template ties a struct's id
 * and stride to a cache creator for its own VertexBuffer type.
 */
#include "Core/Render/Buffers/Vertices.h"

#include "Core/Render/Buffers/VertexBuffer.h"
#include "Core/Render/Buffers/VertexRegistry.h"

#include <cstddef>

namespace render {

namespace {

template <class Vertex>
void Register(VertexRegistry& registry, CacheSizes cacheSizes, std::initializer_list<VertexElement> elements) {
    registry.Register(VertexDeclaration(Vertex::kTypeId, sizeof(Vertex), cacheSizes, elements),
                      std::make_unique<BufferDoubleCacheCreatorConcrete<VertexBuffer<Vertex>>>());
}

} // namespace

void SVertex2D::RegisterDeclaration(VertexRegistry& registry) {
    // Images index these vertices with 16 bits, so no buffer may hold more than 65536.
    Register<SVertex2D>(registry, {.main = 40960, .overflow = 10240},
                        {{"pos", offsetof(SVertex2D, x), 16, VertexUsage::PositionW, 4},
                         {"diff", offsetof(SVertex2D, diffuse), 4, VertexUsage::Diffuse, 4},
                         {"spec", offsetof(SVertex2D, specular), 4, VertexUsage::Specular, 4},
                         {"tutv", offsetof(SVertex2D, u), 8, VertexUsage::TexCoord, 2}});
}

void SVertexGeom::RegisterDeclaration(VertexRegistry& registry) {
    // One of these vertices takes 16 bytes, so the main size of 5120 elements comes to 81920
    // bytes.
    Register<SVertexGeom>(registry, {.main = 5120, .overflow = 1024},
                          {{"pos", offsetof(SVertexGeom, x), 12, VertexUsage::Position, 3},
                           {"diff", offsetof(SVertexGeom, diffuse), 4, VertexUsage::Diffuse, 4}});
}

void SVertexRT::RegisterDeclaration(VertexRegistry& registry) {
    // Both sizes stay 0, yet a creator is registered too, which keeps the registry's two lists the
    // same length.
    Register<SVertexRT>(registry, {},
                        {{"pos", offsetof(SVertexRT, x), 16, VertexUsage::PositionW, 4},
                         {"tutv", offsetof(SVertexRT, u), 8, VertexUsage::TexCoord, 2}});
}

const VertexDeclaration& GetVertexDeclaration(std::uint32_t typeId) {
    // The first call builds the registry, so no RegisterDeclaration may call this: it would
    // re-enter the static's initialisation.
    return VertexRegistry::Get().GetDeclaration(typeId);
}

} // namespace render
