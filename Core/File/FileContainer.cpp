/*
 * Routes a path to the storage that serves it. The public operations first call Resolve, which
 * picks a pack or the container itself and cuts a pack's prefix off the path, and then call the
 * Impl operations of that server with what is left. Packs are opened on first use and kept in
 * mPacks as long as the container lives.
 */
#include "Core/File/FileContainer.h"

#include "Core/File/Archiver.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/File/PsdFile.h"
#include "Core/File/PsdFolder.h"

namespace file {

FileContainer::FileContainer(bool inPack) : mInPack(inPack) {}

// Defined here because destroying mPacks needs the full Archiver type, which the header only
// declares.
FileContainer::~FileContainer() = default;

std::unique_ptr<FileInfo> FileContainer::GetFileInfo(std::u16string_view path, ExtensionList extensions,
                                                     std::size_t* extensionIndex) {
    // Resolve shortens the path, so the names below are relative to the server: with the prefix
    // "ui/", "ui/main" becomes "main". The FileInfo therefore has to carry the server, not this
    // container.
    FileContainer& server = Resolve(path);
    std::size_t found = 0;
    if (!server.FileExistsImpl(path, extensions, &found)) {
        return nullptr;
    }
    if (extensionIndex != nullptr) {
        *extensionIndex = found;
    }
    return std::make_unique<FileInfo>(GetFileName(path), Join(path, extensions.empty() ? u"" : extensions[found]),
                                      server, server.mInPack);
}

bool FileContainer::FileExists(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) {
    FileContainer& server = Resolve(path);
    return server.FileExistsImpl(path, extensions, extensionIndex);
}

bool FileContainer::DirExists(std::u16string_view path) {
    FileContainer& server = Resolve(path);
    return server.DirExistsImpl(path);
}

LFResultEnum FileContainer::ListFiles(std::u16string_view directory, Depth depth, NameList& names, Naming naming) {
    const std::u16string folder = NormalizeDirectory(directory);
    // Resolve shortens only this view. For "ui/icons/" in a pack with the prefix "ui/", the pack
    // searches "icons/", while full names still begin with the whole folder.
    std::u16string_view rest = folder;
    FileContainer& server = Resolve(rest);
    return server.ListFilesImpl(folder, rest, depth, names, naming);
}

LFResultEnum FileContainer::ListDirs(std::u16string_view directory, NameList& names, Naming naming) {
    const std::u16string folder = NormalizeDirectory(directory);
    std::u16string_view rest = folder;
    FileContainer& server = Resolve(rest);
    return server.ListDirsImpl(folder, rest, names, naming);
}

std::unique_ptr<ImageContainer> FileContainer::OpenPsd(std::u16string_view path) {
    FileContainer& server = Resolve(path);
    if (server.DirExistsImpl(path)) {
        return std::make_unique<PsdFolder>(path, server);
    }
    static constexpr std::array<std::u16string_view, 2> kDocumentExtensions = {u".psd", u""};
    if (std::size_t found = 0; server.FileExistsImpl(path, kDocumentExtensions, &found)) {
        return std::make_unique<PsdFile>(Join(path, kDocumentExtensions[found]), server);
    }
    return nullptr;
}

Archiver* FileContainer::FindArchiver(std::u16string_view& path) {
    for (const auto& [prefix, packName] : FileManager::Instance().GetPackTable()) {
        // The first matching prefix whose pack exists wins; a missing pack lets the search go on.
        // FileExistsImpl is called directly because FileExists would resolve the pack's own name
        // and could come back here without end.
        if (path.starts_with(prefix) && FileExistsImpl(packName, {}, nullptr)) {
            // The first use creates an empty slot, which is filled below; later calls reuse the
            // pack and its index.
            std::unique_ptr<Archiver>& pack = mPacks[packName];
            if (!pack) {
                pack = std::make_unique<Archiver>(prefix, packName, *this);
            }
            // The path is cut only on a match, so a null result leaves it whole for the
            // container's own storage.
            path.remove_prefix(prefix.size());
            return pack.get();
        }
    }
    return nullptr;
}

FileContainer& FileContainer::Resolve(std::u16string_view& path) {
    Archiver* pack = FindArchiver(path);
    return pack != nullptr ? *pack : *this;
}

bool FileContainer::TryExtensions(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex,
                                  const std::function<bool(std::u16string_view)>& exists) {
    for (std::size_t index = 0; index < extensions.size(); ++index) {
        if (exists(Join(path, extensions[index]))) {
            if (extensionIndex != nullptr) {
                *extensionIndex = index;
            }
            return true;
        }
    }
    // Without a list the path is tried as it stands and the index is not set. With a list, the
    // bare name counts only if an empty ending is in it.
    return extensions.empty() && exists(path);
}

std::u16string FileContainer::ListedName(std::u16string_view prefix, std::u16string_view relativeName, Naming naming) {
    return Join(naming == Naming::Full ? prefix : u"", relativeName);
}

} // namespace file
