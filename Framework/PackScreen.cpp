#include "Framework/PackScreen.h"

#include "Core/Base/Log.h"
#include "Core/File/Archiver.h"
#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"

#include <limits>

namespace gui {
namespace {

constexpr std::uint64_t kMaxPackBytes = std::numeric_limits<std::uint32_t>::max();

LFResultEnum Refuse(std::u16string_view path, std::string_view reason) {
    LF_LOG(u"Cannot pack '%s': %s\n") % path % reason;
    return LFResultEnum::Failure;
}

/// Goes to the disk itself, because the folder's paths still resolve to the old pack.
LFResultEnum IndexFolder(std::u16string_view folder, file::PackIndex& index) {
    file::FileManager& files = file::FileManager::Instance();
    if (!files.DirExistsImpl(file::TrimTrailingSeparators(folder))) {
        return Refuse(folder, "there is no such folder");
    }
    file::NameList names;
    if (Failed(files.ListFilesImpl(folder, folder, file::Depth::Recursive, names, file::Naming::Relative))) {
        return Refuse(folder, platform::win32::GetLastErrorText());
    }
    for (const std::u16string& name : names) {
        const auto stream = base::FileStream::OpenForReading(file::Join(folder, name));
        if (!stream) {
            return Refuse(file::Join(folder, name), platform::win32::GetLastErrorText());
        }
        index[name].size = stream->Size();
    }
    return LFResultEnum::Ok;
}

LFResultEnum AssignOffsets(std::u16string_view folder, file::PackIndex& index) {
    std::uint64_t offset = file::Archiver::GetIndexSize(index);
    for (auto& [name, entry] : index) {
        entry.offset = static_cast<std::uint32_t>(offset);
        offset += entry.size;
    }
    return offset <= kMaxPackBytes ? LFResultEnum::Ok : Refuse(folder, "a pack cannot hold more than 4 GiB");
}

LFResultEnum WritePack(base::Stream& pack, std::u16string_view folder, const file::PackIndex& index) {
    LF_TRY(file::Archiver::WriteIndex(pack, index));
    for (const auto& [name, entry] : index) {
        const std::u16string path = file::Join(folder, name);
        const auto stream = base::FileStream::OpenForReading(path);
        if (!stream || stream->Size() != entry.size) {
            return Refuse(path, "it has changed meanwhile");
        }
        LF_TRY(base::CopyStream(pack, *stream, base::kWholeStream));
    }
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum PackScreen::Start() {
    for (const auto& [folder, packName] : file::FileManager::Instance().GetPackTable()) {
        LF_TRY(PackFolder(folder, packName));
    }
    return LFResultEnum::Ok;
}

LFResultEnum PackScreen::PackFolder(std::u16string_view folder, std::u16string_view packName) {
    file::PackIndex index;
    LF_TRY(IndexFolder(folder, index));
    LF_TRY(AssignOffsets(folder, index));
    LF_TRY(file::ReplaceFile(packName, [&](base::Stream& pack) { return WritePack(pack, folder, index); }));
    LF_LOG(u"Packed %u files into '%s'\n") % index.size() % packName;
    return LFResultEnum::Ok;
}

} // namespace gui
