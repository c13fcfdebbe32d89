#pragma once

#include "Core/Base/MemoryStream.h"
#include "Core/Base/Result.h"

#include <cstdint>
#include <type_traits>

namespace render {

/// Each is followed directly by its operands. An object is named by its address and lives until the replay.
enum class RenderCommand : std::uint32_t {
    Clear,
    BeginScene,
    EndScene,
    Present,
    SetRenderTarget,
    SetBackBufferTarget,
    SetShader,
    ShaderVariables,
    SetVertexFormat,
    SetVertexBuffer,
    SetIndexBuffer,
    SetBlendMode,
    SetScissorEnable,
    SetScissorRect,
    SetDepthState,
    DrawPrimitive = 16,
    DrawIndexedPrimitive,
    End,
};

/// The device operations of one frame. Each frame overwrites the last, so a steady frame allocates nothing.
class CommandBuffer final : public base::MemoryStream {
public:
    /// Writes the bytes of each value, without padding between them.
    template <class... Values>
    LFResultEnum Put(const Values&... values) {
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer is recorded as its own bytes.
        return ResultOf(((Write(&values, sizeof(Values)) == sizeof(Values)) && ...));
    }

    /// Reads what `Put` wrote.
    template <class... Values>
    LFResultEnum Take(Values&... values) {
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        return ResultOf(((Read(&values, sizeof(Values)) == sizeof(Values)) && ...));
    }

    void Rewind();

    /// Grows by half, or to the size asked for and some spare bytes where that is not enough.
    void Resize(std::uint32_t size, Content content) override;
};

} // namespace render
