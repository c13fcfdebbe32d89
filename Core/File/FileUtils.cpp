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

LFResultEnum WriteToDisk(std::u16string_view path, const std::function<LFResultEnum(base::Stream&)>& write) {
    base::FileStream stream;
    LF_TRY(stream.GetHandle().Open(path, Access::Write, Creation::CreateAlways));
    win32::ClearLastError();
    LF_TRY(write(stream));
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
    std::string text = ReadFile(path).value_or("");
    const bool isSigned = IsUtf8Bom(text);
    if (hadSignature != nullptr) {
        *hadSignature = isSigned;
    }
    text.resize(std::min(text.find('\0'), text.size()));
    return isSigned ? text.substr(kUtf8Signature.size()) : text;
}

LFResultEnum CreateDirectories(std::u16string_view path) {
    if (FileManager::Instance().DirExists(path)) {
        return LFResultEnum::Ok;
    }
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
