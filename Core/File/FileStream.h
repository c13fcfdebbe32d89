#pragma once

#include "Core/File/Win32/FileHandleWin32.h"

#include <memory>

namespace base {

/// A stream over a file, closed until its handle is opened.
class FileStream final : public Stream {
public:
    /// Null when the file cannot be opened.
    static std::unique_ptr<FileStream> OpenForReading(std::u16string_view path);

    file::FileHandleWin32& GetHandle() { return mHandle; }

    std::uint32_t Size() const override { return mHandle.GetSize(); }
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Write(const void* buffer, std::uint32_t count) override;
    std::uint32_t Seek(std::int64_t offset, SeekOrigin origin) override { return mHandle.Seek(offset, origin); }

private:
    file::FileHandleWin32 mHandle;
};

} // namespace base
