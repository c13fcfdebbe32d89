#pragma once

#include "Core/Base/Stream.h"
#include "Platform/Win32/File.h"

namespace file {

using Access = platform::win32::FileAccess;
using Creation = platform::win32::FileCreation;

/// A file of the operating system. While it is closed every operation fails.
class FileHandleWin32 {
public:
    LFResultEnum Open(std::u16string_view name, Access access, Creation creation);
    LFResultEnum Close();

    LFResultEnum Read(void* buffer, std::uint32_t count, std::uint32_t* countRead = nullptr);
    LFResultEnum Write(const void* buffer, std::uint32_t count, std::uint32_t* countWritten = nullptr);
    /// A seek that fails leaves the position as it was.
    std::uint32_t Seek(std::int64_t distance, base::SeekOrigin origin);
    LFResultEnum Flush();

    /// A file beyond 32 bits reports the largest size there is.
    std::uint32_t GetSize() const;
    const std::u16string& GetName() const { return mName; }

private:
    std::optional<platform::win32::File> mFile;
    std::u16string mName;
};

} // namespace file
