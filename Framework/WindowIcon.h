#pragma once

#include <string_view>

namespace app {
class Window;
}

namespace framework {

/// Gives the window the picture file as its icon. Without a usable file the window keeps the desktop's default, and
/// the log says why.
void LoadWindowIcon(app::Window& window, std::u16string_view path);

} // namespace framework
