#pragma once

#include "Core/File/FileContainer.h"

namespace file {

/// Passes every question on to the file manager with its root in front of the path.
class UserDataFileContainerWin32 : public FileContainer {
public:
    std::u16string GetRootPath() const override { return mRoot; }
    std::unique_ptr<base::Stream> OpenStream(std::u16string_view path) override;
    LFResultEnum ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth, NameList& names,
                               Naming naming) override;
    LFResultEnum ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                              Naming naming) override;
    bool FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) override;
    bool DirExistsImpl(std::u16string_view path) override;

protected:
    std::u16string mRoot;
};

} // namespace file
