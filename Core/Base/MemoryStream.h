#pragma once

#include "Core/Base/Stream.h"

#include <cstddef>
#include <span>
#include <vector>

namespace base {

/// A stream over a buffer of its own, which grows when a write passes its end.
class MemoryStream : public Stream {
public:
    enum class Content { Discard, Keep };

    MemoryStream() = default;
    /// Copies the bytes and starts at their beginning.
    explicit MemoryStream(std::span<const std::byte> bytes) : mBuffer(bytes.begin(), bytes.end()) {}
    explicit MemoryStream(std::string_view bytes) : MemoryStream(std::as_bytes(std::span(bytes))) {}

    bool IsEnd() const override { return mPosition == Size(); }
    std::uint32_t Size() const override { return static_cast<std::uint32_t>(mBuffer.size()); }
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Write(const void* buffer, std::uint32_t count) override;
    std::uint32_t Seek(std::int64_t offset, SeekOrigin origin) override;
    virtual void Resize(std::uint32_t size, Content content);

    std::span<std::byte> Bytes() { return mBuffer; }
    std::span<const std::byte> Bytes() const { return mBuffer; }

private:
    std::vector<std::byte> mBuffer;
    std::uint32_t mPosition = 0;
};

} // namespace base
