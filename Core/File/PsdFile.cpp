/*
 * Loads a layered document once, in the constructor, and answers lookups from memory.
 * CollectLayers walks the reader's records, builds full names from the groups and fills mLayers by
 * name and mLayerList by position, with Describe turning each record into an ImageInfo. Layers
 * keep pointers to records inside mDocument, so the document has to live as long as they do. After
 * a failed load both tables are empty.
 */
#include "Core/File/PsdFile.h"

#include "Core/Base/Log.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/Path.h"
#include "PsdReader/PsdReader.h"

#include <algorithm>

namespace file {
namespace {

/// Every layer's name repeats those of its groups, so endless nesting would take memory without bound.
constexpr std::size_t kLongestGroupPrefix = 4096;

base::ImageInfo Describe(const PsdReader_LayerRecord& record, const std::u16string& name, std::uint32_t index) {
    const auto position = [](int value) { return std::clamp(value, -kLargestCoordinate, kLargestCoordinate); };
    const auto size = [](int value) { return std::clamp(value, 0, kLargestCoordinate); };
    const int x = position(record.rectangle.left);
    const int y = position(record.rectangle.top);
    const int width = size(record.rectangle.width);
    const int height = size(record.rectangle.height);

    // The name includes the groups, so a mark on a group holds for every layer inside it. When
    // both marks occur, "|box" wins.
    const bool isBox = name.find(u"|box") != std::u16string::npos;
    const bool isPoint = !isBox && name.find(u"|center") != std::u16string::npos;
    // With left 10 and width 5 the point is at 12, as integer division drops the half.
    const math::IntRect rect =
        isPoint ? math::IntRect{x + width / 2, y + height / 2, 0, 0} : math::IntRect{x, y, width, height};
    base::ImageInfo info(name, rect, record.opacity, index, base::ImageInfo::Pixels::Raw, 1.0f);
    info.hasImage = !isBox && !isPoint;
    return info;
}

} // namespace

PsdFileLayer::PsdFileLayer(const PsdReader_LayerRecord& layerRecord, const std::u16string& layerName,
                           std::uint32_t layerIndex)
    : ImageInfo(Describe(layerRecord, layerName, layerIndex)), record(&layerRecord) {}

PsdFile::PsdFile(std::u16string_view path, FileContainer& parent) : ImageContainer(path, parent) {
    PsdReader_Context* document = nullptr;
    const PsdReader_Status status = PsdReader_Load(&document, base::WideToString(path).c_str());
    if (status != PsdReader_Status::Ok) {
        LF_LOG(u"Cannot read the document '%s': status %d\n") % path % static_cast<int>(status);
        return;
    }
    mDocument.reset(document);
    LF_LOG(u"Layers count: %d\n") % mDocument->layers.size();
    CollectLayers();
}

void PsdFile::DocumentDeleter::operator()(PsdReader_Context* document) const {
    static_cast<void>(PsdReader_Free(document));
}

void PsdFile::CollectLayers() {
    std::string prefix;
    std::vector<std::size_t> outerPrefixLengths;
    // Runs from the last record, the top-most, down to index 1: with three records it visits 2 and
    // 1, with one or none it visits nothing.
    for (auto index = static_cast<std::uint32_t>(mDocument->layers.size()); index-- > 1;) {
        const PsdReader_LayerRecord& record = mDocument->layers[index];
        if (record.type == psd::LayerType::Group) {
            // The old length is kept so that the group's end can cut the prefix back even when a
            // name contains '/'. Groups beyond the length limit are entered as well, which keeps
            // starts and ends paired; just their layers are skipped.
            outerPrefixLengths.push_back(prefix.size());
            prefix += record.name + '/';
        } else if (record.type == psd::LayerType::GroupEnd) {
            // An end without a start is ignored.
            if (!outerPrefixLengths.empty()) {
                prefix.resize(outerPrefixLengths.back());
                outerPrefixLengths.pop_back();
            }
        } else if (prefix.size() <= kLongestGroupPrefix) {
            const std::u16string name = base::StringToWide(prefix + record.name, base::StringEncoding::Ansi);
            // A repeated name keeps the first entry, that of the upper layer. Map nodes do not
            // move, so the list's pointers stay valid as the map grows.
            mLayerList.push_back(&mLayers.try_emplace(name, record, name, index).first->second);
        }
    }
}

std::unique_ptr<base::Stream> PsdFile::OpenStream(std::u16string_view name) {
    const PsdFileLayer* layer = GetImageInfo(name);
    if (layer == nullptr) {
        return nullptr;
    }
    return std::make_unique<base::MemoryStream>(std::as_bytes(std::span(layer->record->pixels)));
}

std::unique_ptr<ImageFileInfo> PsdFile::GetImageFileInfo(std::u16string_view name, ExtensionList extensions,
                                                         std::size_t* extensionIndex) {
    const PsdFileLayer* layer = GetImageInfo(name);
    if (layer == nullptr) {
        return nullptr;
    }
    // A layer has no file ending, so the empty one is reported as the match; if it is not among
    // them, the index is left alone.
    for (std::size_t index = 0; extensionIndex != nullptr && index < extensions.size(); ++index) {
        if (extensions[index].empty()) {
            *extensionIndex = index;
        }
    }
    return std::make_unique<ImageFileInfo>(GetFileNameWithoutExtension(name), layer->name, *this, /*packed=*/true,
                                           *layer);
}

const PsdFileLayer* PsdFile::GetImageInfo(std::u16string_view name) const {
    const auto found = mLayers.find(name);
    return found != mLayers.end() ? &found->second : nullptr;
}

} // namespace file
