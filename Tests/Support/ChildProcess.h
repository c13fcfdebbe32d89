#pragma once

#include "Tests/Support/TempFolder.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Polls in real time. The limit is generous: it is reached only by a test that fails.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Changes to the test's own environment; nothing removes a variable.
using Environment = std::map<std::string, std::optional<std::string>>;

/// A program that runs beside the test, with its output kept. It ends with the object at the latest, and with the
/// test's process however that ends.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const Environment& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The exit code, or 128 plus the signal that ended it; nothing if it does not end.
    std::optional<int> Wait();
    bool IsRunning();
    void Signal(int signal);
    int GetId() const { return mId; }

    /// All that it has written so far.
    std::string GetOutput() const { return mFolder.Read("output"); }
    std::string GetErrors() const { return mFolder.Read("errors"); }

private:
    [[noreturn]] void Become(const std::vector<std::string>& command, const Environment& environment) const;

    TempFolder mFolder;
    int mId = 0;
    std::optional<int> mExitCode;
};

} // namespace test
