#pragma once

// A layout: named layers, each with a rectangle and usually a picture. It is read whole when it is opened
// (FileContainer::OpenPsd) and never changes. Descriptions belong to the container; streams and lookups to the caller.

#include "Core/Base/ImageInfo.h"
#include "Core/File/Container.h"

#include <array>

namespace file {

class FileContainer;

/// The endings with which the name of a picture is tried.
inline constexpr std::array<std::u16string_view, 6> kImageExtensions = {u"",     u".dds", u".jpg",
                                                                        u".gif", u".png", u".tga"};

/// Far beyond any screen, and small enough for sums of coordinates not to overflow.
inline constexpr int kLargestCoordinate = 1 << 20;

struct ImageFileInfo final : FileInfo, base::ImageInfo {
    ImageFileInfo(std::u16string nameInFolder, std::u16string path, Container& owner, bool packed,
                  const ImageInfo& info)
        : FileInfo(std::move(nameInFolder), std::move(path), owner, packed), ImageInfo(info) {}
};

class ImageContainer : public Container {
public:
    std::unique_ptr<FileInfo> GetFileInfo(std::u16string_view name, ExtensionList extensions = {},
                                          std::size_t* extensionIndex = nullptr) final {
        return GetImageFileInfo(name, extensions, extensionIndex);
    }
    /// The layout's whole path, ending in '/'.
    std::u16string GetRootPath() const final;
    /// The layout's path within the container that found it.
    const std::u16string& GetPath() const { return mPath; }

    virtual std::unique_ptr<ImageFileInfo> GetImageFileInfo(std::u16string_view name, ExtensionList extensions,
                                                            std::size_t* extensionIndex) = 0;
    /// Null when the layout has no such layer.
    virtual const base::ImageInfo* GetImageInfo(std::u16string_view name) const = 0;
    virtual const base::ImageInfo& GetImage(std::size_t index) const = 0;
    virtual std::size_t GetImageCount() const = 0;

    virtual LFResultEnum ListFiles(std::u16string_view directory, Depth depth, NameList& names,
                                   Naming naming) const = 0;
    virtual LFResultEnum ListDirs(std::u16string_view directory, NameList& names, Naming naming) const = 0;
    virtual bool FileExists(std::u16string_view name) const = 0;
    virtual bool ImageFileExists(std::u16string_view name) const = 0;
    /// Whether the directory holds a group of its own.
    virtual bool HasFolder(std::u16string_view directory) const = 0;

protected:
    ImageContainer(std::u16string_view path, FileContainer& parent) : mPath(path), mParent(parent) {}

    FileContainer& GetParent() const { return mParent; }

private:
    std::u16string mPath;
    FileContainer& mParent;
};

} // namespace file
