#pragma once

#include "Core/File/ImageContainer.h"

#include <map>

struct PsdReader_Context;
struct PsdReader_LayerRecord;

namespace file {

/// A layer of a document. "|box" in its name makes it a bare rectangle, "|center" the point in the middle of it.
struct PsdFileLayer final : base::ImageInfo {
    PsdFileLayer(const PsdReader_LayerRecord& layerRecord, const std::u16string& layerName, std::uint32_t layerIndex);

    const PsdReader_LayerRecord* record;
};

/// A layout kept as a layered document, which is read from the disk. Its layers are named after their groups
/// ("buttons/play/normal"), and the bottom-most one is left out. A document that the reader refuses is logged and
/// empty.
class PsdFile final : public ImageContainer {
public:
    PsdFile(std::u16string_view path, FileContainer& parent);

    /// A copy of the layer's ARGB words.
    std::unique_ptr<base::Stream> OpenStream(std::u16string_view name) override;
    std::unique_ptr<ImageFileInfo> GetImageFileInfo(std::u16string_view name, ExtensionList extensions,
                                                    std::size_t* extensionIndex) override;
    const PsdFileLayer* GetImageInfo(std::u16string_view name) const override;
    /// From the top-most layer down; a repeated name takes a place each time, though it counts once.
    const base::ImageInfo& GetImage(std::size_t index) const override { return *mLayerList[index]; }
    std::size_t GetImageCount() const override { return mLayers.size(); }

    /// A document holds no files.
    LFResultEnum ListFiles(std::u16string_view, Depth, NameList&, Naming) const override { return LFResultEnum::Ok; }
    LFResultEnum ListDirs(std::u16string_view, NameList&, Naming) const override { return LFResultEnum::Ok; }
    bool FileExists(std::u16string_view) const override { return false; }
    bool ImageFileExists(std::u16string_view) const override { return false; }
    bool HasFolder(std::u16string_view) const override { return false; }

private:
    struct DocumentDeleter {
        void operator()(PsdReader_Context* document) const;
    };

    void CollectLayers();

    std::unique_ptr<PsdReader_Context, DocumentDeleter> mDocument;
    std::map<std::u16string, PsdFileLayer, std::less<>> mLayers;
    std::vector<const PsdFileLayer*> mLayerList;
};

} // namespace file
