#pragma once

#include "Platform/Particles/File.h"

namespace platform::particles {

/// Reads the text of an effect file. On the first mistake it gives nothing, and `error` as "line: what is wrong".
std::optional<FileContents> ParseFile(std::string_view text, std::string& error);

} // namespace platform::particles
