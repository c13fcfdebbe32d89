/*
 * Reads sources, writes outputs and keeps one process-wide set of the paths read, from which the
 * make rule is built. The rule holds what has been noted up to then, so it belongs after the last
 * read. Failures end the process through Fail, so callers have no error to check.
 */
#include "Tools/Baker/Base/Files.h"

#include "Tools/Baker/Base/Fail.h"

#include <fstream>
#include <set>
#include <sstream>

namespace baker {
namespace {

std::set<std::filesystem::path>& Dependencies() {
    static std::set<std::filesystem::path> paths;
    return paths;
}

std::string EscapeForMake(const std::filesystem::path& path) {
    std::string escaped;
    for (const char c : std::filesystem::absolute(path).lexically_normal().string()) {
        if (c == ' ' || c == '#') {
            escaped += '\\';
        } else if (c == '$') {
            escaped += '$';
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(path, error)) {
        Fail(path, "cannot be read");
    }
    NoteDependency(path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void NoteDependency(const std::filesystem::path& path) {
    Dependencies().insert(path);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The draft lies beside its target, so the rename stays within one folder.
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the old
    // file is replaced.
    file.close();
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    if (!file || error) {
        std::filesystem::remove(draft, error);
        Fail(path, "cannot be written");
    }
}

void WriteDepfile(const std::filesystem::path& path, const std::filesystem::path& output) {
    std::string rule = EscapeForMake(output) + ":";
    for (const std::filesystem::path& dependency : Dependencies()) {
        rule += " " + EscapeForMake(dependency);
    }
    WriteFile(path, rule + "\n");
}

} // namespace baker
