/*
 * Holds the folders of finished effects read from an effect file and makes emitters from them.
 * OpenInMemory leaves the reading to ParseFile and gives no file if that fails. Lookups by name
 * use the current folder, while a walk keeps its own folder and place in the caller's FindData.
 */
#include "Platform/Particles/File.h"

#include "Platform/Particles/FileParser.h"

#include <algorithm>

namespace platform::particles {

std::optional<File> File::OpenInMemory(std::string name, std::string_view text, std::string& error) {
    std::optional<FileContents> contents = ParseFile(text, error);
    if (!contents) {
        error = name + ":" + error;
        return std::nullopt;
    }
    return File(std::move(name), std::move(*contents));
}

File::File(std::string name, FileContents contents) : mName(std::move(name)), mContents(std::move(contents)) {}

bool File::SetCurrentFolder(std::string_view name) {
    const FileContents::Folder& current = mContents.folders[mCurrentFolder];
    if (name.empty() || name == "..") {
        // The root is folder 0 and has 0 as its parent, so going up from it stays there.
        mCurrentFolder = name.empty() ? 0 : current.parent;
        return true;
    }
    for (const FileContents::Entry& entry : current.entries) {
        if (!entry.effect && entry.name == name) {
            mCurrentFolder = entry.folder;
            return true;
        }
    }
    return false;
}

bool File::FindFirst(FindData& found) const {
    found.folder = mCurrentFolder;
    found.next = 0;
    return FindNext(found);
}

bool File::FindNext(FindData& found) const {
    const std::vector<FileContents::Entry>& entries = mContents.folders[found.folder].entries;
    if (found.next >= entries.size()) {
        return false;
    }
    const FileContents::Entry& entry = entries[found.next++];
    found.name = entry.name;
    found.isFolder = !entry.effect;
    return true;
}

std::optional<Emitter> File::LoadEmitter(std::string_view name) const {
    const std::vector<FileContents::Entry>& entries = mContents.folders[mCurrentFolder].entries;
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [name](const FileContents::Entry& entry) {
        return entry.effect && entry.name == name;
    });
    if (found == entries.rend()) {
        return std::nullopt;
    }
    // All emitters made from this file share mSeeds, so each play in random mode takes the next
    // seed from one common source.
    return Emitter(found->effect, mSeeds);
}

} // namespace platform::particles
