/*
 * Turns pieces of work into figures: wall-clock and processor milliseconds for each run, their
 * median, and memory sizes read from the kernel's status text. Measure adds one entry to both
 * lists of a Timings, so the lists stay equally long and either can go to Median.
 */
#include "Benchmarks/Measuring.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace bench {

// Takes a copy because nth_element reorders it. At least one value is required, and of an even
// number the upper middle one is returned: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void Timings::Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startTicks = std::clock();
    work();
    // Both clocks are read after this wait; without it they would time only the handing over of
    // commands.
    glFinish();
    processor.push_back(1000.0 * static_cast<double>(std::clock() - startTicks) / CLOCKS_PER_SEC);
    elapsed.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double ProcessBytes(std::string_view name, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) {
            // The kernel writes kibibytes after some blanks: "VmRSS:   2048 kB" gives 2097152, as
            // stod skips the blanks and stops before the unit.
            return 1024 * std::stod(line.substr(name.size()));
        }
    }
    // Also the answer when the file cannot be opened, for instance because the process has ended.
    return 0;
}

} // namespace bench
