/*
 * Turns the command line into one baking job and runs it. The first argument picks a function from
 * a table, the next two name the job's source and output, and the rest become named options or
 * bare words that the function can read from the job. Once it returns, a dependency file is
 * written if asked for, and unread options are rejected. An unknown command or fewer than three
 * arguments print the usage and give a failing exit status.
 */
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Commands/Commands.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string_view>

namespace baker {
namespace {

struct Command {
    std::string_view name;
    void (*run)(const Job&);
    const char* usage;
};

constexpr Command kCommands[] = {
    {"copy", CopyFile, "FILE OUTPUT"},
    {"effects", BakeEffects, "EFFECTS.xml OUTPUT.ptc"},
    {"font", BakeFont, "FONT.xml OUTPUT.fnt"},
    {"layout", BakeLayout, "LAYOUT.svg FOLDER/layers.xml"},
    {"picture", BakePicture, "PICTURE.svg OUTPUT.png"},
    {"scene", BakeScene, "SCENE.xml OUTPUT.scn"},
    {"score", BakeScore, "SCORE.xml OUTPUT.ogg"},
    {"preview", Preview, "ANY.svg OUTPUT.png [--scale=N] [--area='X Y W H'] [--ground=COLOUR] [--boxes] [LAYER...]"},
};

int PrintUsage() {
    std::fputs("Usage:\n", stderr);
    for (const Command& command : kCommands) {
        // Printing data() with %s needs a terminating null, which holds because each name in the
        // table is a string literal.
        std::fprintf(stderr, "  baker %s %s\n", command.name.data(), command.usage);
    }
    std::fputs("Every command takes --depfile=FILE, which lists the files it read as a make rule.\n", stderr);
    return EXIT_FAILURE;
}

Job ReadJob(const std::vector<std::string>& arguments) {
    Job job{arguments[1], arguments[2], Settings("baker " + arguments[0]), {}};
    for (size_t i = 3; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.starts_with("--")) {
            // For "--scale=2" the equals sign is at 7, giving "scale" and "2". Without one, as in
            // "--boxes", the position is clamped to the length, 7, so the name is "boxes", the
            // value is empty and neither substr starts past the end.
            const size_t equals = std::min(argument.find('='), argument.size());
            job.options.Add(argument.substr(2, equals - 2), argument.substr(std::min(equals + 1, argument.size())));
        } else {
            job.words.push_back(argument);
        }
    }
    return job;
}

/// The SVG renderer takes and frees a whole canvas for every translucent group. Were each one mapped afresh by the
/// system, page faults would take most of a bake.
void KeepFreedMemory() {
    constexpr int kLargestKeptBlockBytes = 32 << 20;
    constexpr int kMostKeptBytes = 512 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kMostKeptBytes);
}

int Run(const std::vector<std::string>& arguments) {
    for (const Command& command : kCommands) {
        // ReadJob indexes the first three arguments unchecked, so the size test must come first.
        if (arguments.size() >= 3 && arguments[0] == command.name) {
            const Job job = ReadJob(arguments);
            command.run(job);
            if (job.options.Has("depfile")) {
                WriteDepfile(job.options.Text("depfile"), job.output);
            }
            // Has to stay last: the command and the depfile step above must have had their chance
            // to read their options.
            job.options.RejectUnread();
            return EXIT_SUCCESS;
        }
    }
    return PrintUsage();
}

} // namespace
} // namespace baker

int main(int argc, char** argv) {
    baker::KeepFreedMemory();
    return baker::Run({argv + 1, argv + argc});
}
