#pragma once

#include "Core/Base/Stream.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace file {

class Container;

/// Endings to try in order; the empty one stands for the name unchanged, as does an empty list.
using ExtensionList = std::span<const std::u16string_view>;
using NameList = std::vector<std::u16string>;

enum class Depth { TopOnly, Recursive };
/// Whether listed names leave out the listed folder.
enum class Naming { Relative, Full };

/// The result of a lookup. Its container must outlive it.
struct FileInfo {
    FileInfo(std::u16string name, std::u16string path, Container& owner, bool packed)
        : fileName(std::move(name)), fullPath(std::move(path)), container(&owner), inPack(packed) {}
    virtual ~FileInfo() = default;

    std::unique_ptr<base::Stream> OpenStream() const;

    std::u16string fileName; ///< As asked for, without its folder.
    std::u16string fullPath; ///< Within the container, with the extension found.
    Container* container;
    bool inPack;
};

/// Something that holds named files: a folder, a pack or a layout.
class Container : public base::NoCopy {
public:
    virtual ~Container() = default;

    /// Null when there is no such file. `extensionIndex` receives the place of the extension found.
    virtual std::unique_ptr<FileInfo> GetFileInfo(std::u16string_view path, ExtensionList extensions = {},
                                                  std::size_t* extensionIndex = nullptr) = 0;
    /// Opens a path of this container's own storage, without looking into packs; null on failure.
    virtual std::unique_ptr<base::Stream> OpenStream(std::u16string_view path) = 0;
    virtual std::u16string GetRootPath() const = 0;

    /// Looks a file up and opens it; null when either fails.
    std::unique_ptr<base::Stream> OpenFile(std::u16string_view path, ExtensionList extensions = {}) {
        const auto info = GetFileInfo(path, extensions);
        return info ? info->OpenStream() : nullptr;
    }
};

inline std::unique_ptr<base::Stream> FileInfo::OpenStream() const {
    return container->OpenStream(fullPath);
}

} // namespace file
