#pragma once

#include <optional>
#include <span>
#include <string>

namespace framework {

/// The program's options. It takes one at most, as its first argument, and passes over a command line that begins
/// with anything else.
struct CommandLine {
    /// Nothing, after logging the usage, when an option is not followed by exactly one value.
    static std::optional<CommandLine> Parse(std::span<const std::u16string> arguments);

    std::optional<std::u16string> dataPath; ///< --data_path: holds the content, in place of the executable's folder.
    std::optional<std::u16string> pack;     ///< --pack: rebuilds the data packs, in place of running the game.
};

} // namespace framework
