/*
 * Makes a uniquely named folder in the system's temporary directory and resolves the names of
 * files against it.
 */
#include "Tests/Support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real path.
    std::string pattern = (fs::temp_directory_path() / "tessarine-żółw-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(pattern.c_str());
        std::abort();
    }
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path path = mPath / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempFolder::Read(const fs::path& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(mPath / name, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace test
