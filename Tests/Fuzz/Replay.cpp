// Runs a fuzz target over every file of a folder, for builds without libFuzzer.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The fuzz target that is linked in defines this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    int replayed = 0;
    // Absolute entry paths still open if the target changes the current folder.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(argv[1]))) {
        std::printf("%s\n", entry.path().c_str());
        // Flushed before the run, so that the name of the input is already out when the target
        // aborts.
        std::fflush(stdout);
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    // An empty folder counts as a failure.
    return replayed > 0 ? 0 : 1;
}
