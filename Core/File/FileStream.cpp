/*
 * Adapts a file handle to the stream interface: calls pass to the handle, and its result code
 * becomes a null pointer or a byte count.
 */
#include "Core/File/FileStream.h"

namespace base {

std::unique_ptr<FileStream> FileStream::OpenForReading(std::u16string_view path) {
    auto stream = std::make_unique<FileStream>();
    return Succeeded(stream->mHandle.Open(path, file::Access::Read, file::Creation::OpenExisting)) ? std::move(stream)
                                                                                                   : nullptr;
}

std::uint32_t FileStream::Read(void* buffer, std::uint32_t count) {
    // Zero stands for a failure as well as for nothing read.
    return Succeeded(mHandle.Read(buffer, count, &count)) ? count : 0;
}

std::uint32_t FileStream::Write(const void* buffer, std::uint32_t count) {
    return Succeeded(mHandle.Write(buffer, count, &count)) ? count : 0;
}

} // namespace base
