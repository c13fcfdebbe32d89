#pragma once

#include <string_view>

namespace platform::win32 {

/// Writes to standard error.
void OutputDebugString(std::u16string_view text);

} // namespace platform::win32
