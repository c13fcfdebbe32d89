/*
 * Builds the table of vertex types once, on first use, filling two parallel lists whose index is
 * the type id.
 */
#include "Core/Render/Buffers/VertexRegistry.h"

#include "Core/Render/Buffers/Vertices.h"

#include <cassert>

namespace render {

VertexRegistry::VertexRegistry() {
    // These run in the order of kTypeId, 0 to 2, or the assert in Register fails.
    SVertex2D::RegisterDeclaration(*this);
    SVertexGeom::RegisterDeclaration(*this);
    SVertexRT::RegisterDeclaration(*this);
}

const VertexRegistry& VertexRegistry::Get() {
    static const VertexRegistry registry;
    return registry;
}

void VertexRegistry::Register(VertexDeclaration declaration, std::unique_ptr<BufferDoubleCacheCreator> creator) {
    assert(declaration.GetTypeId() == GetTypeCount());
    mDeclarations.push_back(std::move(declaration));
    mCreators.push_back(std::move(creator));
}

} // namespace render
