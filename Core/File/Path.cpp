/*
 * Cuts paths at their last separator: NameStart finds the place, GetDirectory returns what
 * precedes it and GetFileName the rest, so the two joined give the path back. Nothing here touches
 * the disk.
 */
#include "Core/File/Path.h"

#include <algorithm>

namespace file {
namespace {

constexpr std::u16string_view kSeparators = u"/\\";
constexpr auto kNone = std::u16string_view::npos;

/// 0 when the path has no separator, since kNone + 1 wraps.
std::size_t NameStart(std::u16string_view path) {
    return path.find_last_of(kSeparators) + 1;
}

} // namespace

std::u16string GetFileName(std::u16string_view path) {
    return std::u16string(path.substr(NameStart(path)));
}

std::u16string GetFileNameWithoutExtension(std::u16string_view path) {
    const std::u16string name = GetFileName(path);
    const std::size_t dot = name.rfind(u'.');
    // A leading dot belongs to the name: ".cache" stays whole, while "a.b.png" gives "a.b".
    return name.substr(0, dot == 0 ? kNone : dot);
}

std::u16string GetExtension(std::u16string_view path) {
    const std::u16string name = GetFileName(path);
    // Without a dot npos is clamped to the size, which leaves an empty extension.
    return name.substr(std::min(name.rfind(u'.'), name.size()));
}

std::u16string GetDirectory(std::u16string_view path) {
    return std::u16string(path.substr(0, NameStart(path)));
}

std::u16string GetDirectoryNoDrive(std::u16string_view path) {
    if (const std::size_t colon = path.find(u':'); colon != kNone) {
        path.remove_prefix(colon + 1);
        // "C:/a/b" gives "/a/"; "C:a/b" is relative to the drive's current folder and gives
        // nothing.
        if (path.find_first_of(kSeparators) != 0) {
            return {};
        }
    }
    return GetDirectory(path);
}

std::u16string TrimTrailingSeparators(std::u16string_view path) {
    // For separators alone the search gives npos, and npos + 1 wraps to 0, so nothing is left.
    return std::u16string(path.substr(0, path.find_last_not_of(kSeparators) + 1));
}

std::u16string ToForwardSlashes(std::u16string_view path) {
    std::u16string result(path);
    std::replace(result.begin(), result.end(), u'\\', u'/');
    return result;
}

std::u16string NormalizeDirectory(std::u16string_view path) {
    const std::u16string trimmed = ToForwardSlashes(TrimTrailingSeparators(path));
    return trimmed.empty() ? trimmed : trimmed + u'/';
}

} // namespace file
