#pragma once

#include <string>

namespace baker {

/// Prints "where: reason" and ends the process with 1. `where` is a file, with its line when that is known.
[[noreturn]] void Fail(const std::string& where, const std::string& reason);

} // namespace baker
