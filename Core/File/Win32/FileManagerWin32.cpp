/*
 * Answers the container's questions from the file system, where relative paths start at the
 * current directory that SetRoot changes. Both listings share one walk and differ in the kind of
 * entry they collect and in whether they may descend.
 */
#include "Core/File/Win32/FileManagerWin32.h"

#include "Core/File/FileStream.h"
#include "Core/File/Path.h"
#include "Platform/Win32/File.h"

namespace file {
namespace {

namespace win32 = platform::win32;

/// Appends the entries of one kind, each behind `namePrefix`.
LFResultEnum List(std::u16string_view directory, win32::EntryKind kind, Depth depth, std::u16string_view namePrefix,
                  NameList& names) {
    const auto entries = win32::FindFiles(directory);
    if (!entries) {
        return LFResultEnum::Failure;
    }
    for (const win32::FindData& entry : *entries) {
        // When directories are wanted, each one ends up in this branch, so such a listing would
        // not descend even with Recursive.
        if (entry.kind == kind) {
            names.push_back(Join(namePrefix, entry.name));
        } else if (entry.kind == win32::EntryKind::Directory && depth == Depth::Recursive) {
            // Directory and prefix grow together, so names keep their path from the start: prefix
            // "a/" and entry "b" give "a/b/" for the next level. A failure further down ends the
            // whole walk, but the names collected until then stay in the list.
            LF_TRY(List(Join(directory, entry.name, u"/"), kind, depth, Join(namePrefix, entry.name, u"/"), names));
        }
    }
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum FileManagerWin32::SetRoot(std::u16string_view folder) {
    return ResultOf(win32::SetCurrentDirectory(folder));
}

LFResultEnum FileManagerWin32::DeleteFile(std::u16string_view path) {
    return ResultOf(win32::DeleteFile(path));
}

LFResultEnum FileManagerWin32::CreateDirectory(std::u16string_view path) {
    return ResultOf(win32::CreateDirectory(path));
}

std::unique_ptr<base::Stream> FileManagerWin32::OpenStream(std::u16string_view path) {
    return base::FileStream::OpenForReading(path);
}

LFResultEnum FileManagerWin32::ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth,
                                             NameList& names, Naming naming) {
    // The name is left empty because only the part in front is needed here; List adds each entry's
    // own name.
    return List(directory, win32::EntryKind::File, depth, ListedName(prefix, u"", naming), names);
}

LFResultEnum FileManagerWin32::ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                                            Naming naming) {
    return List(directory, win32::EntryKind::Directory, Depth::TopOnly, ListedName(prefix, u"", naming), names);
}

bool FileManagerWin32::FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) {
    // The kind is compared for each candidate name, so a directory with a matching name does not
    // count as the file.
    return TryExtensions(path, extensions, extensionIndex,
                         [](std::u16string_view name) { return win32::FindFile(name) == win32::EntryKind::File; });
}

bool FileManagerWin32::DirExistsImpl(std::u16string_view path) {
    return win32::FindFile(path) == win32::EntryKind::Directory;
}

} // namespace file
