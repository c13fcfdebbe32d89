/*
 * Serves files and listings straight from the operating system through the functions that the
 * container base declares. The static functions need no object, and the root is the current
 * directory of the process, so changing it affects the whole program.
 */
#pragma once

#include "Core/File/FileContainer.h"

namespace file {

/// The container over the current directory.
class FileManagerWin32 : public FileContainer {
public:
    /// Makes the folder the current directory.
    static LFResultEnum SetRoot(std::u16string_view folder);
    // A relative path starts at the current directory, so a successful SetRoot decides where it
    // leads.
    static LFResultEnum DeleteFile(std::u16string_view path);
    static LFResultEnum CreateDirectory(std::u16string_view path);

    std::unique_ptr<base::Stream> OpenStream(std::u16string_view path) override;
    LFResultEnum ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth, NameList& names,
                               Naming naming) override;
    LFResultEnum ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                              Naming naming) override;
    bool FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) override;
    bool DirExistsImpl(std::u16string_view path) override;
};

} // namespace file
