/*
 * Reads content files whole through FileManager, creates folders from the outermost missing one
 * inwards, and replaces files by way of a draft. Both text readers end in TextOf, so the signature
 * and zero bytes are treated alike. ReplaceFile works on the disk itself and reports the system's
 * last error, which has to be read before another system call changes it.
 */
#include "Core/File/FileUtils.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"
#include "Core/File/Path.h"

#include <algorithm>

namespace file {
namespace {

namespace win32 = platform::win32;

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

std::string TextOf(std::string bytes, bool* hadSignature) {
    const bool isSigned = IsUtf8Bom(bytes);
    if (hadSignature != nullptr) {
        *hadSignature = isSigned;
    }
    // Without a zero byte find gives npos, which min turns into the full size. The signature holds
    // no zero, so its three bytes survive the cut.
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    return isSigned ? bytes.substr(kUtf8Signature.size()) : bytes;
}

LFResultEnum WriteToDisk(std::u16string_view path, const std::function<LFResultEnum(base::Stream&)>& write) {
    base::FileStream stream;
    LF_TRY(stream.GetHandle().Open(path, Access::Write, Creation::CreateAlways));
    // A successful open can leave an error code behind, which would otherwise be logged as the
    // reason when `write` fails without setting one.
    win32::ClearLastError();
    LF_TRY(write(stream));
    // A failed flush or close counts as a failed write, so ReplaceFile does not move the draft.
    LF_TRY(stream.GetHandle().Flush());
    return stream.GetHandle().Close();
}

} // namespace

bool IsUtf8Bom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Signature);
}

std::optional<std::string> ReadFile(std::u16string_view path) {
    const auto stream = FileManager::Instance().OpenFile(path);
    return stream ? base::ReadAll(*stream) : std::nullopt;
}

std::string ReadTextFile(std::u16string_view path, bool* hadSignature) {
    return TextOf(ReadFile(path).value_or(""), hadSignature);
}

std::string ReadNeededTextFile(std::u16string_view path, std::u16string_view what) {
    const auto stream = FileManager::Instance().OpenFile(path);
    std::optional<std::string> bytes = stream ? base::ReadAll(*stream) : std::nullopt;
    if (!bytes) {
        // A folder of that name, or a file that may not be opened, is there all the same.
        const bool isThere =
            stream != nullptr || FileManager::Instance().FileExists(path) || FileManager::Instance().DirExists(path);
        LF_LOG(u"Cannot load the %s '%s': %s\n") % what % path %
            (isThere ? std::u16string_view(u"it cannot be read") : std::u16string_view(u"there is no such file"));
        return {};
    }
    return TextOf(*std::move(bytes), nullptr);
}

LFResultEnum CreateDirectories(std::u16string_view path) {
    if (FileManager::Instance().DirExists(path)) {
        return LFResultEnum::Ok;
    }
    // For "a/b/c" the parent is "a/b"; the recursion ends at a folder that exists or at "a", whose
    // parent is empty.
    if (const std::u16string parent = TrimTrailingSeparators(GetDirectory(path)); !parent.empty() && parent != path) {
        LF_TRY(CreateDirectories(parent));
    }
    return FileManager::CreateDirectory(path);
}

LFResultEnum CreateDirectoryPath(std::u16string_view path) {
    return CreateDirectories(TrimTrailingSeparators(NormalizeDirectory(path)));
}

LFResultEnum ReplaceFile(std::u16string_view path, const std::function<LFResultEnum(base::Stream&)>& write) {
    // Through a symbolic link it is the target that is replaced, not the link.
    const std::u16string target = win32::GetFinalPathName(path);
    // Beside the target, hence on the same volume, where a move is a rename.
    const std::u16string draft = target + u".new";
    if (Succeeded(WriteToDisk(draft, write)) && win32::MoveFile(draft, target)) {
        return LFResultEnum::Ok;
    }
    const std::string reason = win32::GetLastErrorText();
    LF_LOG(u"Cannot write '%s': %s\n") % path % reason;
    win32::DeleteFile(draft);
    return LFResultEnum::Failure;
}

} // namespace file
