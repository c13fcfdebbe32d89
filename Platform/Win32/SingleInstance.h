#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

/// Makes a process the only one that works in a folder, for as long as the object lives. The system lets go of the
/// lock however the process ends, and nothing is written into the folder.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False when another holds the folder. A folder that cannot be locked at all stops nobody.
    bool Acquire(std::u16string_view folder);
    /// After a refused Acquire: asks the holder to bring its window to the front.
    void RaiseHolder() const;

    /// Whether another process has called RaiseHolder on this one since the last call.
    static bool TakeRaiseRequest();

private:
    void Listen();

    int mFolder = -1;
    int mSocket = -1;
    std::string mSocketName;
};

} // namespace platform::win32
