/*
 * Parses at most one option by looking up the first argument in a table that pairs each name with
 * the member it fills.
 */
#include "Framework/CommandLine.h"

#include "Core/Base/Log.h"

namespace framework {
namespace {

struct Option {
    std::u16string_view name;
    std::u16string_view valueName;
    std::optional<std::u16string> CommandLine::*value;
};

constexpr Option kOptions[] = {
    {u"--data_path", u"folder", &CommandLine::dataPath},
    {u"--pack", u"name", &CommandLine::pack},
};

} // namespace

std::optional<CommandLine> CommandLine::Parse(std::span<const std::u16string> arguments) {
    CommandLine commandLine;
    for (const Option& option : kOptions) {
        if (arguments.empty() || arguments[0] != option.name) {
            continue;
        }
        // The size counts the option itself: `--pack name` makes 2, while 1 or 3 arguments log the
        // usage and give nullopt.
        if (arguments.size() != 2) {
            LF_LOG(u"Bad command line: expected '%s <%s>' and nothing else\n") % option.name % option.valueName;
            return std::nullopt;
        }
        commandLine.*option.value = arguments[1];
    }
    return commandLine;
}

} // namespace framework
