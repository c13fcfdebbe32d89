#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

/// The arguments of `main` as wide strings, the program's own path first.
std::vector<std::u16string> CommandLineToArgv(int argc, const char* const* argv);

/// The full path of the running executable.
std::optional<std::u16string> GetModuleFileName();

} // namespace platform::win32
