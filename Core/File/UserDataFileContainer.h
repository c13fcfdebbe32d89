#pragma once

#include "Core/Base/Singletone.h"
#include "Core/File/Win32/UserDataFileContainerWin32.h"

namespace file {

/// The per-user folder, which holds the profile store and the log.
class UserDataFileContainer final : public UserDataFileContainerWin32, public base::Singletone<UserDataFileContainer> {
public:
    /// Creates the folder, whose path ends in '/'. One that cannot be created is logged and simply holds nothing.
    void SetRoot(std::u16string_view folder);
};

} // namespace file
