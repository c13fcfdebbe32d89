/*
 * Puts the root in front of each path and leaves the work to others: opening goes directly to a
 * file stream, listings and existence tests go to the file manager. The root has to end in '/',
 * since nothing is put between the parts: "user/" and "a.txt" give "user/a.txt".
 */
#include "Core/File/Win32/UserDataFileContainerWin32.h"

#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"
#include "Core/File/Path.h"

namespace file {

std::unique_ptr<base::Stream> UserDataFileContainerWin32::OpenStream(std::u16string_view path) {
    return base::FileStream::OpenForReading(Join(mRoot, path));
}

LFResultEnum UserDataFileContainerWin32::ListFilesImpl(std::u16string_view prefix, std::u16string_view /*directory*/,
                                                       Depth depth, NameList& names, Naming naming) {
    // The manager's call takes no separate directory, so the joined prefix alone tells it where to
    // look.
    return FileManager::Instance().ListFiles(Join(mRoot, prefix), depth, names, naming);
}

LFResultEnum UserDataFileContainerWin32::ListDirsImpl(std::u16string_view prefix, std::u16string_view /*directory*/,
                                                      NameList& names, Naming naming) {
    return FileManager::Instance().ListDirs(Join(mRoot, prefix), names, naming);
}

bool UserDataFileContainerWin32::FileExistsImpl(std::u16string_view path, ExtensionList extensions,
                                                std::size_t* extensionIndex) {
    return FileManager::Instance().FileExists(Join(mRoot, path), extensions, extensionIndex);
}

bool UserDataFileContainerWin32::DirExistsImpl(std::u16string_view path) {
    return FileManager::Instance().DirExists(Join(mRoot, path));
}

} // namespace file
