#pragma once

#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Buffers/VertexDeclaration.h"
#include "Core/Render/Render.h"

#include <memory>

namespace render {

/// Owns a device buffer of 16-bit or 32-bit indices.
template <class Index>
class IndexBuffer {
public:
    static constexpr CacheSizes DefaultCacheSizes() {
        return sizeof(Index) == sizeof(std::uint16_t) ? CacheSizes{10240, 1024} : CacheSizes{61440, 10240};
    }

    LFResultEnum Create(Render& render, std::uint32_t count, bool dynamic) {
        return render.CreateIndexBuffer(sizeof(Index), count, dynamic, mImpl);
    }

    /// Null until created.
    Buffer* GetImpl() const { return mImpl.get(); }

private:
    std::unique_ptr<Buffer> mImpl;
};

} // namespace render
