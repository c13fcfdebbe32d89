/*
 * Adapts an optional operating system file to result codes and 32-bit sizes. Open fills the
 * optional and Close empties it; the operations in between test it first, so a closed handle
 * answers with a failure or zero.
 */
#include "Core/File/Win32/FileHandleWin32.h"

#include <algorithm>

namespace file {
namespace {

using platform::win32::MoveMethod;

// Clamps where a plain cast would wrap: 0x100000001 becomes 0xFFFFFFFF, not 1.
std::uint32_t Saturated(std::uint64_t value) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, UINT32_MAX));
}

MoveMethod MethodOf(base::SeekOrigin origin) {
    if (origin == base::SeekOrigin::Start) {
        return MoveMethod::Begin;
    }
    return origin == base::SeekOrigin::Current ? MoveMethod::Current : MoveMethod::End;
}

} // namespace

LFResultEnum FileHandleWin32::Open(std::u16string_view name, Access access, Creation creation) {
    mName = name;
    mFile = platform::win32::File::Create(name, access, creation);
    return ResultOf(mFile.has_value());
}

// The file and the name are dropped even when closing fails, so a second Close in a row reports a
// failure.
LFResultEnum FileHandleWin32::Close() {
    const bool closed = mFile && mFile->Close();
    mFile.reset();
    mName.clear();
    return ResultOf(closed);
}

LFResultEnum FileHandleWin32::Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) {
    const auto read = mFile ? mFile->Read({static_cast<std::byte*>(buffer), count}) : std::nullopt;
    if (read && countRead != nullptr) {
        *countRead = static_cast<std::uint32_t>(*read);
    }
    return ResultOf(read.has_value());
}

LFResultEnum FileHandleWin32::Write(const void* buffer, std::uint32_t count, std::uint32_t* countWritten) {
    const bool written = mFile && mFile->Write({static_cast<const std::byte*>(buffer), count});
    if (written && countWritten != nullptr) {
        *countWritten = count;
    }
    return ResultOf(written);
}

std::uint32_t FileHandleWin32::Seek(std::int64_t distance, base::SeekOrigin origin) {
    if (!mFile) {
        return 0;
    }
    const auto moved = mFile->SetPointer(distance, MethodOf(origin));
    // A failed move is answered with the current position, found by moving zero bytes from it, or
    // with 0 if that fails too.
    return Saturated(moved ? *moved : mFile->SetPointer(0, MoveMethod::Current).value_or(0));
}

LFResultEnum FileHandleWin32::Flush() {
    return ResultOf(mFile && mFile->FlushBuffers());
}

std::uint32_t FileHandleWin32::GetSize() const {
    return mFile ? Saturated(mFile->GetSize()) : 0;
}

} // namespace file
