#pragma once

// The particle library: File reads an effect file (docs/effects.md) and makes emitters; an Emitter simulates one
// effect and hands out quads. The library draws nothing and loads no pictures. It is used from one thread.

#include "Platform/Particles/Emitter.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::particles {

struct StaticAtlas {
    /// The picture file, relative to the effect file.
    std::string file;
};

/// An entry of the current folder, and the place of a walk through that folder.
struct FindData {
    std::string name;
    bool isFolder = false;

    std::size_t folder = 0;
    std::size_t next = 0;
};

/// Everything that an effect file holds.
struct FileContents {
    struct Entry {
        std::string name;
        /// Null for a folder, which is then `folders[folder]`.
        std::shared_ptr<const Effect> effect;
        std::size_t folder = 0;
    };
    struct Folder {
        std::size_t parent = 0;
        std::vector<Entry> entries;
    };

    std::vector<StaticAtlas> atlases;
    /// The root comes first.
    std::vector<Folder> folders;
};

class File {
public:
    /// The text is not kept. Any mistake in it gives no file, and an `error` that starts with the name and the line.
    static std::optional<File> OpenInMemory(std::string name, std::string_view text, std::string& error);

    const std::string& GetFileName() const { return mName; }
    bool HasTextures() const { return !mContents.atlases.empty(); }
    std::size_t GetStaticAtlasCount() const { return mContents.atlases.size(); }
    const StaticAtlas& GetStaticAtlas(std::size_t index) const { return mContents.atlases[index]; }

    /// Enters a folder of the current one; "" is the root and ".." the parent. False when there is no such folder.
    bool SetCurrentFolder(std::string_view name);
    /// Walks the folders and emitters of the current folder in file order; false when there are no more. A walk goes
    /// on in its own folder, whichever is current by then.
    bool FindFirst(FindData& found) const;
    bool FindNext(FindData& found) const;

    /// The last emitter of that name in the current folder.
    std::optional<Emitter> LoadEmitter(std::string_view name) const;

private:
    File(std::string name, FileContents contents);

    std::string mName;
    FileContents mContents;
    std::size_t mCurrentFolder = 0;
    std::shared_ptr<Random> mSeeds = std::make_shared<Random>();
};

} // namespace platform::particles
