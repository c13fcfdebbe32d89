/*
 * Forks a child that appends its output and errors to files in the object's temporary folder, then
 * learns of its end by polling. In the child the constructor goes on into Become, which never
 * returns; the parent keeps the id. Wait, Signal and the destructor all ask IsRunning, which
 * collects the exit status once and stores it, so they agree on one state.
 */
#include "Tests/Support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 5ms;
constexpr int kCannotRun = 127;
constexpr int kSignalBase = 128;

void Redirect(int descriptor, const std::filesystem::path& path) {
    // The copy that dup2 makes does not inherit O_CLOEXEC, so it stays open in the new program
    // while the opened descriptor closes.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor);
}

} // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment) : mId(fork()) {
    if (mId == 0) {
        Become(command, environment);
    } else if (mId < 0) {
        // A failed fork counts as a program that has already ended, so the id -1 never reaches
        // waitpid or kill, where it would mean other processes.
        mExitCode = kCannotRun;
    }
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    if (!Wait()) {
        Signal(SIGKILL);
        Wait();
    }
}

void ChildProcess::Become(const std::vector<std::string>& command, const Environment& environment) const {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    Redirect(STDOUT_FILENO, mFolder.Path() / "output");
    Redirect(STDERR_FILENO, mFolder.Path() / "errors");
    for (const auto& [name, value] : environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(kCannotRun);
}

std::optional<int> ChildProcess::Wait() {
    return Eventually([this] { return !IsRunning(); }) ? mExitCode : std::nullopt;
}

bool ChildProcess::IsRunning() {
    int status = 0;
    // Once collected, the id may pass to another process, so a stored exit code stops further
    // calls. An end by signal 9 gives 128 + 9 = 137.
    if (!mExitCode && waitpid(mId, &status, WNOHANG) == mId) {
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
    }
    return !mExitCode;
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) {
        kill(mId, signal);
    }
}

} // namespace test
