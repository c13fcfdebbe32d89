/*
 * Maps Windows-style file calls onto POSIX ones and std::filesystem. Paths pass through Native on
 * the way in and Wide on the way out, so callers see UTF-16 and the system sees UTF-8 with forward
 * slashes. A File owns one descriptor, handed on by moves and closed at the latest by the
 * destructor. Failures come back as an empty optional or false, and their reason stays in errno,
 * so GetLastErrorText has to be asked before another call changes it.
 */
#include "Platform/Win32/File.h"

#include "Platform/Win32/CodePage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform::win32 {
namespace {

namespace fs = std::filesystem;

constexpr int kClosed = -1;
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

std::string Native(std::u16string_view path) {
    std::string native = WideCharToMultiByte(CodePage::Utf8, path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::u16string Wide(const std::string& path) {
    return MultiByteToWideChar(CodePage::Utf8, path);
}

// O_RDONLY is zero on Linux, so Read adds no flag. CreateNew gets O_EXCL, which makes open fail
// when the name is taken, while CreateAlways empties the file that is there.
int OpenFlags(FileAccess access, FileCreation creation) {
    int flags = O_CLOEXEC;
    if (access != FileAccess::Read) {
        flags |= access == FileAccess::Write ? O_WRONLY : O_RDWR;
    }
    if (creation != FileCreation::OpenExisting) {
        flags |= O_CREAT | (creation == FileCreation::CreateAlways ? O_TRUNC : O_EXCL);
    }
    return flags;
}

// Follows symbolic links: a link to a folder is a Directory, and a dangling one is Missing, as is
// whatever stat cannot reach. Devices and sockets count as File.
EntryKind KindOf(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
        return EntryKind::Missing;
    }
    return S_ISDIR(status.st_mode) ? EntryKind::Directory : EntryKind::File;
}

/// Some file systems cannot sync a folder; the rename has happened all the same.
void SyncFolderOf(const fs::path& path) {
    // The leading "." gives a bare name a parent: "a.sav" becomes "./a.sav", whose parent is ".".
    // An absolute path replaces the "." when joined.
    const int folder = open((fs::path(".") / path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder != kClosed) {
        fsync(folder);
        close(folder);
    }
}

std::optional<std::string> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::string> HomeFolder() {
    if (auto home = AbsolutePathIn("HOME")) {
        return home;
    }
    // The account database answers when HOME is unset or not absolute.
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? std::optional<std::string>(account->pw_dir) : std::nullopt;
}

} // namespace

std::optional<File> File::Create(std::u16string_view path, FileAccess access, FileCreation creation) {
    const std::string native = Native(path);
    // Opening a folder read-only would succeed on Linux, so folders are refused first, with errno
    // set by hand for GetLastErrorText.
    if (KindOf(native) == EntryKind::Directory) {
        errno = EISDIR;
        return std::nullopt;
    }
    const int descriptor = open(native.c_str(), OpenFlags(access, creation), kFileMode);
    return descriptor != kClosed ? std::optional(File(descriptor)) : std::nullopt;
}

File::File(File&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, kClosed)) {}

File& File::operator=(File&& other) noexcept {
    // The descriptor held before passes to `other` and stays open until that object is closed or
    // destroyed.
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

File::~File() {
    Close();
}

std::optional<std::size_t> File::Read(std::span<std::byte> buffer) const {
    std::size_t total = 0;
    while (total < buffer.size()) {
        // One read may give less than asked, so the loop goes on until the buffer is full or a
        // count of zero marks the end. A signal's interruption is retried.
        const ssize_t count = TEMP_FAILURE_RETRY(read(mDescriptor, &buffer[total], buffer.size() - total));
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    return total;
}

// On failure, part of the bytes may already be in the file. An empty span succeeds without a
// system call.
bool File::Write(std::span<const std::byte> bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(mDescriptor, bytes.data(), bytes.size()));
        if (count <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

std::optional<std::uint64_t> File::SetPointer(std::int64_t distance, MoveMethod method) const {
    int whence = SEEK_SET;
    if (method != MoveMethod::Begin) {
        whence = method == MoveMethod::Current ? SEEK_CUR : SEEK_END;
    }
    // The result counts from the start of the file: End with -10 in a file of 100 bytes gives 90.
    const off_t position = lseek(mDescriptor, distance, whence);
    return position >= 0 ? std::optional<std::uint64_t>(position) : std::nullopt;
}

// Gives 0 on failure too, so that result alone does not prove the file empty.
std::uint64_t File::GetSize() const {
    struct stat status = {};
    return fstat(mDescriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

bool File::FlushBuffers() const {
    return fsync(mDescriptor) == 0;
}

bool File::Close() {
    // The member is marked closed before close runs, so neither a second Close nor the destructor
    // can close a number that the system has since given to another file. Closing twice returns
    // false.
    return mDescriptor != kClosed && close(std::exchange(mDescriptor, kClosed)) == 0;
}

EntryKind FindFile(std::u16string_view path) {
    const std::string native = Native(path);
    return native.ends_with('/') ? EntryKind::Missing : KindOf(native);
}

std::optional<std::vector<FindData>> FindFiles(std::u16string_view folder) {
    const std::string native = folder.empty() ? "." : Native(folder);
    std::vector<FindData> found;
    if (KindOf(native) != EntryKind::Directory) {
        return found;
    }
    std::error_code error;
    // A failed step leaves `error` set, which ends the loop and discards the entries found so far.
    for (fs::directory_iterator at(native, error); !error && at != fs::directory_iterator(); at.increment(error)) {
        found.push_back({Wide(at->path().filename()), KindOf(at->path())});
    }
    return error ? std::nullopt : std::optional(std::move(found));
}

bool CreateDirectory(std::u16string_view path) {
    return mkdir(Native(path).c_str(), kFolderMode) == 0;
}

bool DeleteFile(std::u16string_view path) {
    return unlink(Native(path).c_str()) == 0;
}

bool MoveFile(std::u16string_view from, std::u16string_view to) {
    const std::string target = Native(to);
    if (rename(Native(from).c_str(), target.c_str()) != 0) {
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool SetCurrentDirectory(std::u16string_view path) {
    return chdir(Native(path).c_str()) == 0;
}

std::u16string GetFinalPathName(std::u16string_view path) {
    // canonical needs every part of the path to exist; on error the caller gets its own spelling
    // back, separators included.
    std::error_code error;
    const fs::path resolved = fs::canonical(Native(path), error);
    return error ? std::u16string(path) : Wide(resolved);
}

std::optional<std::u16string> GetFolderPath(KnownFolder folder) {
    const bool isData = folder == KnownFolder::ApplicationData;
    // The variable applies to application data alone; Documents is always sought under the home
    // folder.
    if (const auto chosen = AbsolutePathIn("XDG_DATA_HOME"); chosen && isData) {
        return Wide(*chosen);
    }
    const auto home = HomeFolder();
    return home ? std::optional(Wide(*home + (isData ? "/.local/share" : "/Documents"))) : std::nullopt;
}

// Successful calls generally leave an old errno in place, so clearing it first keeps an earlier
// failure from being reported as the cause of a later one.
void ClearLastError() {
    errno = 0;
}

std::string GetLastErrorText() {
    return errno != 0 ? std::generic_category().message(errno) : "no error of the system";
}

} // namespace platform::win32
