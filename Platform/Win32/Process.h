#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

/// The arguments of `main` as wide strings, the program's own path first.
std::vector<std::u16string> CommandLineToArgv(int argc, const char* const* argv);

/// The full path of the running executable.
std::optional<std::u16string> GetModuleFileName();

/// Lets the process heap return every large block to the system once it is freed. By default the allocator keeps the
/// largest blocks that it has seen, so that the resident size would follow the largest picture loaded so far instead
/// of what is in use.
void EnableLowFragmentationHeap();

} // namespace platform::win32
