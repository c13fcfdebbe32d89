/*
 * Remembers the root of the per-user container and tries to create its folder.
 */
#include "Core/File/UserDataFileContainer.h"

#include "Core/Base/Log.h"
#include "Core/File/FileUtils.h"

namespace file {

void UserDataFileContainer::SetRoot(std::u16string_view folder) {
    mRoot = folder;
    if (Failed(CreateDirectoryPath(folder))) {
        // Fetched before logging, which could itself replace the last error.
        const std::string reason = platform::win32::GetLastErrorText();
        LF_LOG(u"Cannot create the folder '%s': %s\n") % folder % reason;
    }
}

} // namespace file
