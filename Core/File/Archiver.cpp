/*
 * Reads and writes the pack index and serves the entries of one pack as files. The constructor
 * loads the index into a sorted map, and lookups and listings then work on the names alone;
 * OpenStream goes back to the pack for the bytes. Folders are not stored but inferred from the
 * names by NamesAfter, which DirExistsImpl and both listings share. Names in the index lack the
 * pack's prefix, so callers must remove it first.
 */
#include "Core/File/Archiver.h"

#include "Core/Base/BinaryReader.h"
#include "Core/Base/FrameStream.h"
#include "Core/Base/Log.h"
#include "Core/File/FileStream.h"
#include "Core/File/Path.h"

#include <set>

namespace file {
namespace {

constexpr std::string_view kSignature = "lfpack";
constexpr std::uint64_t kCountBytes = 4;
// An entry without its name: size 4, offset 4, flag 1 and reserved 4 bytes. It must change
// together with the record functions below.
constexpr std::uint64_t kRecordBytes = 13;

template <typename T>
LFResultEnum WriteValue(base::Stream& stream, T value) {
    return ResultOf(stream.Write(&value, sizeof(value)) == sizeof(value));
}

template <typename Char>
LFResultEnum WriteString(base::Stream& stream, std::basic_string_view<Char> text) {
    // The length counts characters, not bytes: a UTF-16 name of 5 characters is written as 5 and
    // then 10 bytes.
    LF_TRY(WriteValue(stream, static_cast<std::uint32_t>(text.size())));
    return base::WriteAll(stream, {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Char)});
}

} // namespace

LFResultEnum ReadPackEntryName(base::Stream& stream, std::u16string& name) {
    base::BinaryReader reader(stream);
    name = reader.ReadString<char16_t>();
    return reader.Result();
}

LFResultEnum ReadPackEntryRecord(base::Stream& stream, PackEntry& entry) {
    base::BinaryReader reader(stream);
    entry.size = reader.Read<std::uint32_t>();
    entry.offset = reader.Read<std::uint32_t>();
    entry.flag = reader.Read<std::uint8_t>();
    entry.reserved = reader.Read<std::uint32_t>();
    return reader.Result();
}

LFResultEnum WritePackEntryName(base::Stream& stream, std::u16string_view name) {
    return WriteString(stream, name);
}

LFResultEnum WritePackEntryRecord(base::Stream& stream, const PackEntry& entry) {
    // Written field by field because the struct is padded after the flag, and those bytes must not
    // reach the file.
    LF_TRY(WriteValue(stream, entry.size));
    LF_TRY(WriteValue(stream, entry.offset));
    LF_TRY(WriteValue(stream, entry.flag));
    return WriteValue(stream, entry.reserved);
}

Archiver::Archiver(std::u16string_view prefix, std::u16string_view packPath, FileContainer& parent)
    : FileContainer(/*inPack=*/true), mParent(parent), mPrefix(prefix), mPackPath(packPath) {
    const auto stream = base::FileStream::OpenForReading(mPackPath);
    if (!stream || Failed(ReadIndex(*stream, mIndex))) {
        LF_LOG(u"Cannot read the index of the pack '%s'\n") % mPackPath;
    }
}

LFResultEnum Archiver::ReadIndex(base::Stream& stream, PackIndex& index) {
    std::string signature;
    LF_TRY(base::ReadLengthPrefixedString(stream, signature));
    // Checked before the count is read, so that the bytes of some other kind of file are not taken
    // for entries.
    LF_TRY(ResultOf(signature == kSignature));

    base::BinaryReader reader(stream);
    const auto count = reader.Read<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::u16string name;
        PackEntry entry;
        LF_TRY(ReadPackEntryName(stream, name));
        LF_TRY(ReadPackEntryRecord(stream, entry));
        // Added as soon as it is complete, so a later failure leaves the earlier entries in place.
        // Of two equal names the first is kept.
        index.emplace(std::move(name), entry);
    }
    return reader.Result();
}

LFResultEnum Archiver::WriteIndex(base::Stream& stream, const PackIndex& index) {
    LF_TRY(WriteString(stream, kSignature));
    LF_TRY(WriteValue(stream, static_cast<std::uint32_t>(index.size())));
    // The map iterates by ascending name, which is the order the format asks for.
    for (const auto& [name, entry] : index) {
        LF_TRY(WritePackEntryName(stream, name));
        LF_TRY(WritePackEntryRecord(stream, entry));
    }
    return LFResultEnum::Ok;
}

std::uint64_t Archiver::GetIndexSize(const PackIndex& index) {
    // The header takes 4 + 6 + 4 = 14 bytes. An entry named "a/b.x" adds 4 + 10 + 13 = 27, so an
    // index with that entry alone takes 41.
    std::uint64_t size = kCountBytes + kSignature.size() + kCountBytes;
    for (const auto& [name, entry] : index) {
        size += kCountBytes + name.size() * sizeof(char16_t) + kRecordBytes;
    }
    return size;
}

std::unique_ptr<base::Stream> Archiver::OpenStream(std::u16string_view name) {
    const auto found = mIndex.find(name);
    if (found == mIndex.end()) {
        return nullptr;
    }
    // Without its file the window still reports its size; it is the reads that fall short.
    auto pack = std::make_unique<base::FileStream>();
    IgnoreResult(pack->GetHandle().Open(mPackPath, Access::Read, Creation::OpenExisting));
    // The offset counts from the start of the pack, so the index size is not added to it.
    return std::make_unique<base::FrameStream>(std::move(pack), found->second.offset, found->second.size);
}

LFResultEnum Archiver::ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth,
                                     NameList& names, Naming naming) {
    for (const std::u16string_view name : NamesAfter(directory)) {
        // For the directory "ui/", the entry "ui/a.png" leaves "a.png", which has no slash and
        // lies at the top. "ui/icons/b.png" leaves "icons/b.png" and is listed only when
        // recursive.
        if (depth == Depth::Recursive || name.find(u'/') == std::u16string_view::npos) {
            names.push_back(ListedName(prefix, name, naming));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum Archiver::ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                                    Naming naming) {
    // The set merges repeats: "icons/a.png" and "icons/b.png" both give "icons", which is listed
    // once. Only the part before the first slash is taken, so deeper folders do not appear.
    std::set<std::u16string> folders;
    for (const std::u16string_view name : NamesAfter(directory)) {
        if (const std::size_t slash = name.find(u'/'); slash != std::u16string_view::npos) {
            folders.insert(ListedName(prefix, name.substr(0, slash), naming));
        }
    }
    names.insert(names.end(), folders.begin(), folders.end());
    return LFResultEnum::Ok;
}

bool Archiver::FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) {
    return TryExtensions(path, extensions, extensionIndex,
                         [this](std::u16string_view name) { return mIndex.contains(name); });
}

bool Archiver::DirExistsImpl(std::u16string_view path) {
    // The slash keeps "ui" from matching "uikit/a.png". A folder exists only through the entries
    // inside it.
    return !NamesAfter(Join(path, u"/")).empty();
}

std::vector<std::u16string_view> Archiver::NamesAfter(std::u16string_view start) const {
    std::vector<std::u16string_view> rests;
    // Sorting puts names with a common start side by side, so the scan begins at the first
    // candidate and stops at the first mismatch. An empty start gives the whole index. The views
    // point into the map's keys and need the index to stay unchanged.
    for (auto at = mIndex.lower_bound(start); at != mIndex.end() && at->first.starts_with(start); ++at) {
        rests.push_back(std::u16string_view(at->first).substr(start.size()));
    }
    return rests;
}

} // namespace file
