/*
 * Rewinds the command stream and sets how it grows.
 */
#include "Core/Render/CommandBuffer.h"

namespace render {

namespace {
constexpr std::uint32_t kSpareBytes = 1024;
}

void CommandBuffer::Rewind() {
    Seek(0, base::SeekOrigin::Start);
}

void CommandBuffer::Resize(std::uint32_t size, Content content) {
    // From 4096 bytes, asking for 5000 gives 6144 and 7000 gives 8024.
    const std::uint32_t grown = Size() + Size() / 2;
    MemoryStream::Resize(size < grown ? grown : size + kSpareBytes, content);
}

} // namespace render
