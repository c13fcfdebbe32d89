#pragma once

namespace layer {

/// Whether an operation stops at the objects it names or goes on through all that lies below them.
enum class Recursion { None, Subtree };

} // namespace layer
