/*
 * Wraps a device buffer for vertices or indices: creation fixes the element size and count, Lock
 * exposes its memory, and Unlock passes on how many bytes were written. Only dynamic buffers are
 * dropped on a loss and made again on a reset, from the size and count kept here.
 */
#include "Core/Render/DX9/BufferImplDX9.h"

#include "Core/Render/Buffers/VertexDeclaration.h"
#include "Core/Render/DX9/StatusDX9.h"
#include "Platform/Direct3D/Device.h"

#include <limits>

namespace render {

namespace d3d = platform::d3d;

template <class Base>
LFResultEnum BufferImplDX9<Base>::Lock() {
    LF_TRY(ResultOf(mBuffer && !this->IsLocked()));
    this->SetLockedData(mBuffer->Lock().data());
    return CheckLocked();
}

template <class Base>
LFResultEnum BufferImplDX9<Base>::Unlock() {
    LF_TRY(CheckLocked());
    // The cursor counts elements: 100 vertices of 32 bytes make 3200 bytes.
    const std::size_t writtenBytes = std::size_t{this->GetCursor()} * this->mElementSize;
    this->SetLockedData(nullptr);
    return ToResult(mBuffer->Unlock(writtenBytes));
}

template <class Base>
LFResultEnum BufferImplDX9<Base>::OnDeviceReset() {
    return mDynamic && !mBuffer ? CreateBuffer(this->mElementSize, this->mCount, mDynamic) : LFResultEnum::Ok;
}

template <class Base>
LFResultEnum BufferImplDX9<Base>::OnDeviceLost() {
    if (mDynamic) {
        // The locked pointer leads into the buffer's memory, so it is cleared before that goes.
        this->SetLockedData(nullptr);
        mBuffer.reset();
    }
    return LFResultEnum::Ok;
}

template <class Base>
LFResultEnum BufferImplDX9<Base>::CreateBuffer(std::uint32_t elementSize, std::uint32_t count, bool dynamic) {
    // In 32 bits, 65536 elements of 65536 bytes would wrap to 0; the wide product lets the next
    // line refuse them.
    const std::uint64_t bytes = std::uint64_t{elementSize} * count;
    LF_TRY(ResultOf(!mBuffer && bytes != 0 && bytes <= std::numeric_limits<std::uint32_t>::max()));
    this->mElementSize = elementSize;
    this->mCount = count;
    mDynamic = dynamic;
    mBuffer =
        mDevice.CreateBuffer({static_cast<std::uint32_t>(bytes), dynamic ? d3d::Usage::Dynamic : d3d::Usage::Static});
    return ResultOf(mBuffer != nullptr);
}

// The header declares these extern, so their code has to be emitted here.
template class BufferImplDX9<Buffer>;
template class BufferImplDX9<VertexBufferImpl>;

LFResultEnum VertexBufferImplDX9::Create(const VertexDeclaration& declaration, std::uint32_t count, bool dynamic) {
    LF_TRY(CreateBuffer(declaration.GetStride(), count, dynamic));
    // Set only once the device buffer exists.
    mVertexTypeId = declaration.GetTypeId();
    return LFResultEnum::Ok;
}

LFResultEnum IndexBufferImplDX9::Create(std::uint32_t indexSize, std::uint32_t count, bool dynamic) {
    // GetFormat takes whatever is not 2 bytes for 32-bit, so other sizes must stop here.
    LF_TRY(ResultOf(indexSize == sizeof(std::uint16_t) || indexSize == sizeof(std::uint32_t)));
    return CreateBuffer(indexSize, count, dynamic);
}

d3d::Format IndexBufferImplDX9::GetFormat() const {
    return mElementSize == sizeof(std::uint16_t) ? d3d::Format::Index16 : d3d::Format::Index32;
}

} // namespace render
