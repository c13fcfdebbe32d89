#pragma once

namespace input {

enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

} // namespace input
