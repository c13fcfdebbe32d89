#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

/// The bytes of a source file, which is noted as something the output depends on.
std::string ReadFile(const std::filesystem::path& path);
/// Notes a file that a library reads on the baker's behalf.
void NoteDependency(const std::filesystem::path& path);

/// Makes the parent folders and replaces the file in one step, so that an interrupted bake leaves no torn output.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Writes a make rule by which `output` depends on every file read so far.
void WriteDepfile(const std::filesystem::path& path, const std::filesystem::path& output);

} // namespace baker
