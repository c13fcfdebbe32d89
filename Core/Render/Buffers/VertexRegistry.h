#pragma once

#include "Core/Render/Buffers/BufferDoubleCache.h"
#include "Core/Render/Buffers/VertexDeclaration.h"

#include <memory>
#include <vector>

namespace render {

/// Every vertex type of the program, by type id: its layout and the maker of its cache.
class VertexRegistry {
public:
    /// Complete from the first call on.
    static const VertexRegistry& Get();

    /// Types register in the order of their ids.
    void Register(VertexDeclaration declaration, std::unique_ptr<BufferDoubleCacheCreator> creator);

    std::uint32_t GetTypeCount() const { return static_cast<std::uint32_t>(mDeclarations.size()); }
    const VertexDeclaration& GetDeclaration(std::uint32_t typeId) const { return mDeclarations[typeId]; }
    const BufferDoubleCacheCreator& GetCacheCreator(std::uint32_t typeId) const { return *mCreators[typeId]; }

private:
    VertexRegistry();

    std::vector<VertexDeclaration> mDeclarations;
    std::vector<std::unique_ptr<BufferDoubleCacheCreator>> mCreators;
};

} // namespace render
