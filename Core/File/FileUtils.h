#pragma once

#include "Core/Base/Stream.h"

#include <functional>
#include <string>

namespace file {

bool IsUtf8Bom(std::string_view bytes);

/// The whole of a content file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(std::u16string_view path);
/// A content file's text up to its first zero byte, without a UTF-8 signature; empty on any failure.
std::string ReadTextFile(std::u16string_view path, bool* hadSignature = nullptr);
/// ReadTextFile for a file that the game cannot do well without: when it is missing or cannot be read, the log names
/// it as "Cannot load the <what> '<path>': <reason>".
std::string ReadNeededTextFile(std::u16string_view path, std::u16string_view what);

/// Creates a folder with its missing parents. The path must not end in a separator; that of CreateDirectoryPath may.
LFResultEnum CreateDirectories(std::u16string_view path);
LFResultEnum CreateDirectoryPath(std::u16string_view path);

/// The one way to write a file that is worth keeping: `write` fills a file beside it, which takes its place only when
/// all of it is on the disk. A failure is logged and leaves the old file as it was.
LFResultEnum ReplaceFile(std::u16string_view path, const std::function<LFResultEnum(base::Stream&)>& write);

} // namespace file
