#pragma once

// Paths are wide strings in which '/' and '\' both separate. The engine's own folders end in exactly one '/'.

#include <string>
#include <string_view>

namespace file {

std::u16string GetFileName(std::u16string_view path);
std::u16string GetFileNameWithoutExtension(std::u16string_view path);
/// With its dot.
std::u16string GetExtension(std::u16string_view path);
/// With its last separator.
std::u16string GetDirectory(std::u16string_view path);
std::u16string GetDirectoryNoDrive(std::u16string_view path);
std::u16string TrimTrailingSeparators(std::u16string_view path);
std::u16string ToForwardSlashes(std::u16string_view path);
/// Forward slashes and exactly one at the end; empty for a path without a name in it.
std::u16string NormalizeDirectory(std::u16string_view path);

/// Builds one path of several pieces as they stand.
template <typename... Pieces>
std::u16string Join(const Pieces&... pieces) {
    std::u16string path;
    (path.append(pieces), ...);
    return path;
}

} // namespace file
