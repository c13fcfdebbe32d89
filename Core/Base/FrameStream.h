#pragma once

#include "Core/Base/Stream.h"

#include <memory>

namespace base {

/// A read-only window onto a stretch of another stream. Every read seeks first, so windows can share one stream.
class FrameStream final : public Stream {
public:
    FrameStream(Stream& inner, std::uint32_t offset, std::uint32_t size)
        : mInner(inner), mOffset(offset), mSize(size) {}
    FrameStream(std::unique_ptr<Stream> inner, std::uint32_t offset, std::uint32_t size)
        : FrameStream(*inner, offset, size) {
        mOwnedInner = std::move(inner);
    }

    bool IsEnd() const override { return mPosition == mSize; }
    std::uint32_t Size() const override { return mSize; }
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Write(const void* /*buffer*/, std::uint32_t /*count*/) override { return 0; }
    std::uint32_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    Stream& mInner;
    std::unique_ptr<Stream> mOwnedInner;
    std::uint32_t mOffset;
    std::uint32_t mSize;
    std::uint32_t mPosition = 0;
};

} // namespace base
