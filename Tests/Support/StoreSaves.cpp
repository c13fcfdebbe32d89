/*
 * Counts the saves of one file through inotify events on its folder. Take drains the queue without
 * blocking, and Await sleeps in poll between calls to Take. Events are consumed as they are read,
 * so all the methods count from wherever the last one stopped.
 */
#include "Tests/Support/StoreSaves.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace test {

// The watch is on the folder because a rename puts a new inode under the name, which a watch on
// the old file would not follow.
StoreSaves::StoreSaves(std::filesystem::path file)
    : mFile(std::move(file)), mNotifications(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // A save either renames a finished draft onto the file or writes the file itself.
    if (mNotifications < 0 ||
        inotify_add_watch(mNotifications, mFile.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        ADD_FAILURE() << "cannot watch " << mFile << ": errno " << errno;
    }
}

StoreSaves::~StoreSaves() {
    if (mNotifications >= 0) {
        close(mNotifications);
    }
}

int StoreSaves::Take() {
    int saves = 0;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    // On an empty queue the non-blocking read returns -1, which ends the loop.
    for (ssize_t length = 0; (length = read(mNotifications, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // Events for other files in the folder are skipped, as are those without a name.
            if (event->len > 0 && mFile.filename() == event->name) {
                ++saves;
            }
            // Events vary in size: the padded name follows the fixed header.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return saves;
}

int StoreSaves::Await(int count, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd watch{.fd = mNotifications, .events = POLLIN, .revents = 0};
    int saves = 0;
    while (saves < count) {
        // Rounded up, so that a remaining 0.4 ms waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        // One drain may bring several saves, so the result can exceed the count. Events for other
        // files add nothing and the wait goes on.
        saves += Take();
    }
    return saves;
}

testing::AssertionResult StoreSaves::SavedOnceWithAllOf(const PlayerProgress& progress) {
    if (const int saves = Take(); saves != 1) {
        return testing::AssertionFailure() << "saved " << saves << " times";
    }
    // Read before the next save overwrites it.
    const std::string stored = Read();
    if (Failed(progress.Save())) {
        return testing::AssertionFailure() << "cannot save again";
    }
    // Discards the event of the save made here, so that the next call does not count it.
    Take();
    if (const std::string whole = Read(); whole != stored) {
        return testing::AssertionFailure() << "the save holds\n" << stored << "\nin place of\n" << whole;
    }
    return testing::AssertionSuccess();
}

std::string StoreSaves::Read() const {
    std::ostringstream bytes;
    bytes << std::ifstream(mFile, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace test
