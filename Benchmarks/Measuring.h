#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

double Median(std::vector<double> values);

/// Milliseconds, one figure for each measurement.
struct Timings {
    std::vector<double> elapsed;
    /// Of all threads, the driver's among them; other programs disturb it far less.
    std::vector<double> processor;

    /// Includes the wait for the pixels that the work has left to the current OpenGL context.
    void Measure(const std::function<void()>& work);
};

/// A figure of /proc/<process>/status, such as "VmRSS:".
double ProcessBytes(std::string_view name, const std::string& process = "self");

} // namespace bench
