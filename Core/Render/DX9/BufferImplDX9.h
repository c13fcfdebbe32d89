#pragma once

#include "Core/Render/Buffers/Buffer.h"
#include "Platform/Direct3D/Resources.h"

#include <memory>

namespace render {

class VertexDeclaration;

/// What vertex and index buffers have in common on this device. `Base` is Buffer or VertexBufferImpl.
template <class Base>
class BufferImplDX9 : public Base {
public:
    BufferImplDX9(Render& render, platform::d3d::Device& device) : Base(render), mDevice(device) {}

    LFResultEnum Lock() override;
    LFResultEnum Unlock() override;
    /// A dynamic buffer comes back empty.
    LFResultEnum OnDeviceReset() override;
    LFResultEnum OnDeviceLost() override;
    LFResultEnum CheckLocked() const override { return ResultOf(mBuffer && this->IsLocked()); }

    /// Null while the buffer is lost.
    const platform::d3d::Buffer* GetDeviceBuffer() const { return mBuffer.get(); }

protected:
    /// Fails when there is a device buffer already.
    LFResultEnum CreateBuffer(std::uint32_t elementSize, std::uint32_t count, bool dynamic);

private:
    platform::d3d::Device& mDevice;
    std::unique_ptr<platform::d3d::Buffer> mBuffer;
    bool mDynamic = false;
};

extern template class BufferImplDX9<Buffer>;
extern template class BufferImplDX9<VertexBufferImpl>;

class VertexBufferImplDX9 final : public BufferImplDX9<VertexBufferImpl> {
public:
    using BufferImplDX9::BufferImplDX9;

    LFResultEnum Create(const VertexDeclaration& declaration, std::uint32_t count, bool dynamic);
};

class IndexBufferImplDX9 final : public BufferImplDX9<Buffer> {
public:
    using BufferImplDX9::BufferImplDX9;

    /// `indexSize` is 2 or 4 bytes.
    LFResultEnum Create(std::uint32_t indexSize, std::uint32_t count, bool dynamic);
    platform::d3d::Format GetFormat() const;
};

} // namespace render
