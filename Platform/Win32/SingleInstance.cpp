/*
 * Keeps a second process out of a folder and lets it ask the first one to come forward. Acquire
 * takes an flock on the folder itself and, once it holds it, binds a datagram socket named after
 * the folder. A refused process sends one byte to that name through RaiseHolder, and the holder
 * polls for it with TakeRaiseRequest.
 */
#include "Platform/Win32/SingleInstance.h"

#include "Platform/Win32/CodePage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::win32 {
namespace {

const InstanceLock* gListener = nullptr;

/// A name in the abstract namespace, which needs no file and vanishes with its socket.
sockaddr_un AbstractAddress(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero byte marks the name as abstract. Both sides pass the whole structure's
    // size, so the zeros behind the name belong to it too.
    name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
    return address;
}

int OpenSocket() {
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

void Close(int descriptor) {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace

InstanceLock::~InstanceLock() {
    if (gListener == this) {
        // Keeps TakeRaiseRequest from reading a descriptor that is about to be closed.
        gListener = nullptr;
    }
    Close(mSocket);
    Close(mFolder);
}

bool InstanceLock::Acquire(std::u16string_view folder) {
    mFolder = open(WideCharToMultiByte(CodePage::Utf8, folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (mFolder < 0 || fstat(mFolder, &status) != 0) {
        return true;
    }
    // Set before the lock is tried, since RaiseHolder needs it after a refusal. Device and inode
    // give every spelling of the path the same name.
    mSocketName = "raise-window/" + std::to_string(status.st_dev) + "/" + std::to_string(status.st_ino);
    if (flock(mFolder, LOCK_EX | LOCK_NB) != 0) {
        return errno != EWOULDBLOCK;
    }
    Listen();
    return true;
}

void InstanceLock::RaiseHolder() const {
    const int sender = OpenSocket();
    const sockaddr_un address = AbstractAddress(mSocketName);
    const char request = 0;
    sendto(sender, &request, sizeof(request), 0, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    Close(sender);
}

bool InstanceLock::TakeRaiseRequest() {
    char request = 0;
    return gListener != nullptr && recv(gListener->mSocket, &request, sizeof(request), 0) > 0;
}

void InstanceLock::Listen() {
    mSocket = OpenSocket();
    const sockaddr_un address = AbstractAddress(mSocketName);
    if (mSocket >= 0 && bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        gListener = this;
    }
}

} // namespace platform::win32
