#pragma once

#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Buffers/Vertices.h"
#include "Core/Render/Render.h"

#include <memory>

namespace render {

/// Owns a device buffer of one vertex type.
template <class Vertex>
class VertexBuffer {
public:
    static CacheSizes DefaultCacheSizes() { return GetVertexDeclaration(Vertex::kTypeId).GetCacheSizes(); }

    LFResultEnum Create(Render& render, std::uint32_t count, bool dynamic) {
        return render.CreateVertexBuffer(GetVertexDeclaration(Vertex::kTypeId), count, dynamic, mImpl);
    }

    /// Null until created.
    VertexBufferImpl* GetImpl() const { return mImpl.get(); }

private:
    std::unique_ptr<VertexBufferImpl> mImpl;
};

} // namespace render
