#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// An empty folder with a non-ASCII name, removed with all it holds when the object dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

    /// Writes a file below the folder, making its parents, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    /// The bytes of a file below the folder; empty when there is none.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path mPath;
};

} // namespace test
