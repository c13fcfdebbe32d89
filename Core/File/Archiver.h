#pragma once

// The data pack. All integers are little-endian, nothing is padded:
//     u32 6, "lfpack", u32 entry count
//     per entry, by ascending name: u32 length, UTF-16 name, u32 size, u32 absolute offset, u8 flag, u32 reserved
//     the entries' bytes in the same order

#include "Core/File/FileContainer.h"

namespace file {

struct PackEntry {
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
    std::uint8_t flag = 0;
    std::uint32_t reserved = 0;
};

using PackIndex = std::map<std::u16string, PackEntry, std::less<>>;

LFResultEnum ReadPackEntryName(base::Stream& stream, std::u16string& name);
LFResultEnum ReadPackEntryRecord(base::Stream& stream, PackEntry& entry);
LFResultEnum WritePackEntryName(base::Stream& stream, std::u16string_view name);
LFResultEnum WritePackEntryRecord(base::Stream& stream, const PackEntry& entry);

/// The container over one pack file. It reads the index once; every open entry has a file handle of its own.
class Archiver final : public FileContainer {
public:
    /// A damaged index is logged, and the pack serves the entries that stand before the damage.
    Archiver(std::u16string_view prefix, std::u16string_view packPath, FileContainer& parent);

    static LFResultEnum ReadIndex(base::Stream& stream, PackIndex& index);
    static LFResultEnum WriteIndex(base::Stream& stream, const PackIndex& index);
    /// The bytes in front of the first entry's data.
    static std::uint64_t GetIndexSize(const PackIndex& index);

    std::u16string GetRootPath() const override { return mParent.GetRootPath() + mPrefix; }
    std::unique_ptr<base::Stream> OpenStream(std::u16string_view name) override;
    LFResultEnum ListFilesImpl(std::u16string_view prefix, std::u16string_view directory, Depth depth, NameList& names,
                               Naming naming) override;
    LFResultEnum ListDirsImpl(std::u16string_view prefix, std::u16string_view directory, NameList& names,
                              Naming naming) override;
    bool FileExistsImpl(std::u16string_view path, ExtensionList extensions, std::size_t* extensionIndex) override;
    bool DirExistsImpl(std::u16string_view path) override;

private:
    /// What follows `start` in each name that begins with it.
    std::vector<std::u16string_view> NamesAfter(std::u16string_view start) const;

    FileContainer& mParent;
    std::u16string mPrefix;
    std::u16string mPackPath;
    PackIndex mIndex;
};

} // namespace file
