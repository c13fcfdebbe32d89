/*
 * Stores the input as data.dat, mounts it under the prefix data/, then lists the entries and reads
 * them all.
 */
#include "Core/File/Archiver.h"
#include "Core/File/FileManager.h"
#include "Tests/Fuzz/FuzzInput.h"
#include "Tests/Support/TempFolder.h"

// Every listed entry opens, and none gives more bytes than the pack has.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TempFolder folder;
    file::Archiver pack(u"data/", folder.Write("data.dat", test::AsText(data, size)).u16string(),
                        file::FileManager::Instance());
    file::NameList names;
    IgnoreResult(pack.ListFiles(u"", file::Depth::Recursive, names, file::Naming::Relative));
    for (const std::u16string& name : names) {
        // A read that fails counts as zero bytes and passes. For a 100-byte input, an entry that
        // yields 101 bytes aborts.
        test::Require(base::ReadAll(*pack.OpenFile(name)).value_or("").size() <= size);
    }
    IgnoreResult(pack.ListDirs(u"", names, file::Naming::Full));
    return 0;
}
