#pragma once

// Path resolution. A path that begins with a prefix of the file manager's pack table is served by that pack, and by
// nothing else, whenever the pack file exists in the container; every other path by the container's own storage,
// which the Impl operations reach directly. Lookups log nothing, and listings append to their list.

#include "Core/File/Container.h"

#include <functional>
#include <map>

namespace file {

class Archiver;
class ImageContainer;

class FileContainer : public Container {
public:
    ~FileContainer() override;

    std::unique_ptr<FileInfo> GetFileInfo(std::u16string_view path, ExtensionList extensions = {},
                                          std::size_t* extensionIndex = nullptr) override;
    bool FileExists(std::u16string_view path, ExtensionList extensions = {}, std::size_t* extensionIndex = nullptr);
    bool DirExists(std::u16string_view path);
    LFResultEnum ListFiles(std::u16string_view directory, Depth depth, NameList& names, Naming naming);
    LFResultEnum ListDirs(std::u16string_view directory, NameList& names, Naming naming);

    /// Opens a layout: the layer folder of that path, else the document `path`.psd or `path`. Null when none exists.
    std::unique_ptr<ImageContainer> OpenPsd(std::u16string_view path);

    /// The pack that serves the path, which then loses its prefix; null when the container serves it itself.
    Archiver* FindArchiver(std::u16string_view& path);
    bool IsPack() const { return mInPack; }

    /// `directory` is empty or ends in '/'; a full name is `prefix` followed by the relative one.
    virtual LFResultEnum ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth,
                                       NameList& names, Naming naming) = 0;
    virtual LFResultEnum ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                                      Naming naming) = 0;
    virtual bool FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) = 0;
    virtual bool DirExistsImpl(std::u16string_view path) = 0;

protected:
    explicit FileContainer(bool inPack = false);

    static bool TryExtensions(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex,
                              const std::function<bool(std::u16string_view)>& exists);
    static std::u16string ListedName(std::u16string_view prefix, std::u16string_view relativeName, Naming naming);

private:
    FileContainer& Resolve(std::u16string_view& path);

    bool mInPack;
    std::map<std::u16string, std::unique_ptr<Archiver>> mPacks;
};

} // namespace file
