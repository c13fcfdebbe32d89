#pragma once

#include "Core/File/ImageContainer.h"

#include <map>

namespace tinyxml2 {
class XMLElement;
}

namespace file {

/// A layout kept as a folder: "layers.xml" lists the layers, whose pictures are image files or parts of atlases.
/// A folder without a usable list is logged and empty.
class PsdFolder final : public ImageContainer {
public:
    PsdFolder(std::u16string_view path, FileContainer& parent);

    std::unique_ptr<base::Stream> OpenStream(std::u16string_view name) override;
    std::unique_ptr<ImageFileInfo> GetImageFileInfo(std::u16string_view name, ExtensionList extensions,
                                                    std::size_t* extensionIndex) override;
    const base::ImageInfo* GetImageInfo(std::u16string_view name) const override;
    const base::ImageInfo& GetImage(std::size_t index) const override { return *mLayerList[index]; }
    std::size_t GetImageCount() const override { return mLayerList.size(); }

    /// These four look for their argument in lower case.
    LFResultEnum ListFiles(std::u16string_view directory, Depth depth, NameList& names, Naming naming) const override;
    LFResultEnum ListDirs(std::u16string_view directory, NameList& names, Naming naming) const override;
    bool HasFolder(std::u16string_view directory) const override;
    bool FileExists(std::u16string_view name) const override;

    bool ImageFileExists(std::u16string_view name) const override;

private:
    void AddLayer(const tinyxml2::XMLElement& element);
    std::u16string PathOf(std::u16string_view name) const;

    std::map<std::u16string, base::ImageInfo, std::less<>> mLayers;
    std::vector<const base::ImageInfo*> mLayerList;
};

} // namespace file
