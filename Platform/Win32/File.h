#pragma once

// Files and folders. Paths take either separator and reach the system as UTF-8. After a failure,
// GetLastErrorText says why.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

enum class FileAccess { Read, Write, ReadWrite };
enum class FileCreation { CreateAlways, CreateNew, OpenExisting };
enum class MoveMethod { Begin, Current, End };
enum class EntryKind { Missing, File, Directory };

/// An open file, closed with the object.
class File {
public:
    static std::optional<File> Create(std::u16string_view path, FileAccess access, FileCreation creation);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    /// Fewer bytes than asked for only at the end of the file.
    std::optional<std::size_t> Read(std::span<std::byte> buffer) const;
    /// Writes everything or fails.
    bool Write(std::span<const std::byte> bytes) const;
    std::optional<std::uint64_t> SetPointer(std::int64_t distance, MoveMethod method) const;
    std::uint64_t GetSize() const;
    /// Returns when the data are on the disk.
    bool FlushBuffers() const;
    bool Close();

private:
    explicit File(int descriptor) : mDescriptor(descriptor) {}

    int mDescriptor;
};

struct FindData {
    std::u16string name;
    EntryKind kind;
};

/// What bears the name; a path that ends in a separator names nothing.
EntryKind FindFile(std::u16string_view path);
/// The entries of a folder, without "." and "..". A folder that does not exist is empty; one that cannot be read fails.
std::optional<std::vector<FindData>> FindFiles(std::u16string_view folder);

bool CreateDirectory(std::u16string_view path);
bool DeleteFile(std::u16string_view path);
/// Renames in one step, replacing what bears the new name, and returns when that is on the disk.
bool MoveFile(std::u16string_view from, std::u16string_view to);
bool SetCurrentDirectory(std::u16string_view path);
/// The path with symbolic links resolved; the path itself when it names nothing.
std::u16string GetFinalPathName(std::u16string_view path);

enum class KnownFolder { ApplicationData, Documents };
/// $XDG_DATA_HOME or ~/.local/share, and the account's Documents folder.
std::optional<std::u16string> GetFolderPath(KnownFolder folder);

void ClearLastError();
std::string GetLastErrorText();

} // namespace platform::win32
