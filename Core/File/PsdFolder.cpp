/*
 * Serves a layout kept as a folder, whose "layers.xml" is read in the constructor through the
 * parent container. AddLayer enters each layer in mLayers by name and in mLayerList in document
 * order, and descriptions and listings come from these tables. Pictures are separate files: to
 * open or find one, PathOf builds its path and the parent does the work. If the list cannot be
 * loaded, the layout stays empty.
 */
#include "Core/File/PsdFolder.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileContainer.h"
#include "Core/File/Path.h"
#include "Core/File/XmlFile.h"

#include <algorithm>

namespace file {
namespace {

constexpr auto kNone = std::u16string_view::npos;
constexpr std::u16string_view kListName = u"layers.xml";

std::u16string ToLower(std::u16string text) {
    for (char16_t& unit : text) {
        // Only the 26 ASCII letters change; other letters keep their case.
        if (unit >= u'A' && unit <= u'Z') {
            unit += u'a' - u'A';
        }
    }
    return text;
}

int ReadInt(const tinyxml2::XMLElement& element, const char* attribute, int fallback, int min, int max) {
    const char* text = element.Attribute(attribute);
    // Only a value that is present is clamped: width "-5" becomes 0, while a missing attribute
    // gives the fallback as it is.
    return text != nullptr ? std::clamp(base::StringToInt(text), min, max) : fallback;
}

base::ImageInfo ReadLayer(const tinyxml2::XMLElement& element, const std::u16string& name) {
    constexpr int kOpaque = base::ImageInfo::kOpaque;
    const auto position = [&](const char* attribute) {
        return ReadInt(element, attribute, 0, -kLargestCoordinate, kLargestCoordinate);
    };
    const auto size = [&](const char* attribute) { return ReadInt(element, attribute, 0, 0, kLargestCoordinate); };
    return {name,
            {position("x"), position("y"), size("width"), size("height")},
            static_cast<std::uint32_t>(ReadInt(element, "opacity", kOpaque, 0, kOpaque)),
            static_cast<std::uint32_t>(ReadInt(element, "ind", 0, 0, INT32_MAX)),
            base::ImageInfo::Pixels::Encoded,
            1.0f};
}

/// The file measures v from the atlas's bottom. Missing coordinates are those of the whole atlas.
base::AtlasRect ReadAtlasRect(const tinyxml2::XMLElement& element) {
    const auto read = [&](const char* attribute, double fallback) {
        const char* text = element.Attribute(attribute);
        return text != nullptr ? std::clamp(base::StringToDouble(text), 0.0, 1.0) : fallback;
    };
    const double left = read("tu1", 0.0);
    const double lower = read("tv1", 0.0);
    const double right = read("tu2", 1.0);
    const double upper = read("tv2", 1.0);
    // The result counts from the top: tv1 = 0.5 and tv2 = 1 mean the upper half, so the top is 1 -
    // 1 = 0 and the height 0.5.
    return {static_cast<float>(left), static_cast<float>(1.0 - upper), static_cast<float>(right - left),
            static_cast<float>(upper - lower)};
}

} // namespace

PsdFolder::PsdFolder(std::u16string_view path, FileContainer& parent) : ImageContainer(path, parent) {
    tinyxml2::XMLDocument document;
    if (Failed(LoadXml(parent, PathOf(kListName), document))) {
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("Layers");
    if (root == nullptr) {
        LF_LOG(u"'%s%s' has no element 'Layers'\n") % GetRootPath() % kListName;
    }
    for (const tinyxml2::XMLElement& element : Children(root, "Layer")) {
        // AddLayer reads the name without a check, so an element without one must not reach it.
        if (element.Attribute("name") == nullptr) {
            break;
        }
        AddLayer(element);
    }
}

void PsdFolder::AddLayer(const tinyxml2::XMLElement& element) {
    const std::u16string name = base::StringToWide(element.Attribute("name"));
    // For a repeated name emplace keeps the first entry, and the list gets another pointer to it.
    // Map nodes stay in place, so these pointers hold as the map grows.
    base::ImageInfo& layer = mLayers.emplace(name, ReadLayer(element, name)).first->second;
    if (const char* atlas = element.Attribute("atlas")) {
        layer.inAtlas = true;
        layer.atlasPath = GetRootPath() + base::StringToWide(atlas);
        layer.atlasRect = ReadAtlasRect(element);
    }
    mLayerList.push_back(&layer);
}

std::unique_ptr<base::Stream> PsdFolder::OpenStream(std::u16string_view name) {
    // The name is not checked against the list; GetImageFileInfo supplies it with the ending that
    // was found.
    return GetParent().OpenStream(PathOf(name));
}

std::unique_ptr<ImageFileInfo> PsdFolder::GetImageFileInfo(std::u16string_view name, ExtensionList extensions,
                                                           std::size_t* extensionIndex) {
    const base::ImageInfo* layer = GetImageInfo(name);
    if (layer == nullptr) {
        return nullptr;
    }
    std::u16string fullPath(name);
    // An atlas layer needs no picture file of its own, so no ending is sought. For others, "play"
    // found with ".png" becomes "play.png"; when no ending fits, the result is null although the
    // layer is listed.
    if (!layer->inAtlas && !extensions.empty()) {
        std::size_t found = 0;
        if (!GetParent().FileExists(PathOf(name), extensions, &found)) {
            return nullptr;
        }
        fullPath += extensions[found];
        if (extensionIndex != nullptr) {
            *extensionIndex = found;
        }
    }
    return std::make_unique<ImageFileInfo>(GetFileNameWithoutExtension(name), fullPath, *this, GetParent().IsPack(),
                                           *layer);
}

const base::ImageInfo* PsdFolder::GetImageInfo(std::u16string_view name) const {
    const auto found = mLayers.find(name);
    return found != mLayers.end() ? &found->second : nullptr;
}

LFResultEnum PsdFolder::ListFiles(std::u16string_view directory, Depth depth, NameList& names, Naming naming) const {
    // Normalizing gives the prefix its closing '/': "Buttons" becomes "buttons/", which does not
    // match "buttons2/a". "buttons/play/normal" has another '/' after the prefix and is listed
    // only when recursive.
    const std::u16string start = ToLower(NormalizeDirectory(directory));
    for (const base::ImageInfo* layer : mLayerList) {
        if (layer->name.starts_with(start) &&
            (depth == Depth::Recursive || layer->name.find(u'/', start.size()) == kNone)) {
            names.push_back(layer->name.substr(naming == Naming::Relative ? start.size() : 0));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum PsdFolder::ListDirs(std::u16string_view directory, NameList& names, Naming naming) const {
    const std::u16string start = ToLower(NormalizeDirectory(directory));
    std::optional<std::u16string_view> lastGroup;
    for (const auto& [name, layer] : mLayers) {
        const std::size_t slash = name.find(u'/', start.size());
        const std::u16string_view group = std::u16string_view(name).substr(0, slash);
        // The map is sorted, so names that share a group stand together, and comparing with the
        // last group is enough to list each once.
        if (name.starts_with(start) && slash != kNone && group != lastGroup) {
            names.emplace_back(group.substr(naming == Naming::Relative ? start.size() : 0));
            lastGroup = group;
        }
    }
    return LFResultEnum::Ok;
}

bool PsdFolder::HasFolder(std::u16string_view directory) const {
    NameList groups;
    // True only for a group within the directory; a directory that holds just layers gives false.
    return Succeeded(ListDirs(directory, groups, Naming::Relative)) && !groups.empty();
}

bool PsdFolder::FileExists(std::u16string_view name) const {
    // Answers from the list alone, whereas ImageFileExists asks the parent for the picture itself.
    return mLayers.contains(ToLower(std::u16string(name)));
}

bool PsdFolder::ImageFileExists(std::u16string_view name) const {
    // The empty ending among them lets a name that already carries its ending match.
    return GetParent().FileExists(PathOf(name), kImageExtensions);
}

std::u16string PsdFolder::PathOf(std::u16string_view name) const {
    // Relative to the parent, unlike GetRootPath, since the result is handed to the parent's own
    // lookups.
    return Join(GetPath(), u"/", name);
}

} // namespace file
