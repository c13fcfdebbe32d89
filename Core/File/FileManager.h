#pragma once

#include "Core/Base/Singletone.h"
#include "Core/File/Win32/FileManagerWin32.h"

namespace file {

/// Serves every content path, from the current directory or from a pack.
class FileManager final : public base::Singletone<FileManager>, public FileManagerWin32 {
public:
    /// From a path prefix to the name of the pack file that serves it.
    using PackTable = std::map<std::u16string, std::u16string>;

    PackTable& GetPackTable() { return mPackTable; }
    std::u16string GetRootPath() const override { return {}; }

private:
    PackTable mPackTable;
};

} // namespace file
