/*
 * Takes a program from finding its folders to its exit code. Init comes first, since it opens the
 * debug log and fills in the folders; Execute then calls InitApplication through StartUp and
 * enters the inherited loop only if that succeeds. Failures in these steps are recorded in
 * mExitCode, which outlives the loop for the caller to read.
 */
#include "Core/App/Win32/ApplicationWin32.h"

#include "Core/Base/Log.h"
#include "Core/File/Path.h"
#include "Platform/Win32/File.h"
#include "Platform/Win32/Message.h"
#include "Platform/Win32/Process.h"

#include <cstdlib>

namespace app {

namespace win32 = platform::win32;

LFResultEnum GetModuleDirectory(std::u16string& folder) {
    const std::optional<std::u16string> path = win32::GetModuleFileName();
    if (!path) {
        return LFResultEnum::Failure;
    }
    folder = file::GetDirectory(*path);
    return LFResultEnum::Ok;
}

ApplicationWin32::ApplicationWin32(bool autoFinish) : Thread({.autoFinish = autoFinish, .withLock = true}) {}

LFResultEnum ApplicationWin32::Init() {
    win32::EnableLowFragmentationHeap();
    // Attached before FindFolders, so that its error messages have an output to reach.
    base::MainLog::Instance().AddTextOutput(std::make_unique<base::LogDebugOutput>());
    const LFResultEnum result = FindFolders();
    if (Failed(result)) {
        mExitCode = EXIT_FAILURE;
    }
    return result;
}

LFResultEnum ApplicationWin32::FindFolders() {
    if (Failed(GetModuleDirectory(mExecutableFolder))) {
        LF_LOG(u"Cannot find the folder of the executable\n");
        return LFResultEnum::Failure;
    }
    // The order is the preference: Documents is asked for only when there is no application data
    // folder.
    for (const win32::KnownFolder known : {win32::KnownFolder::ApplicationData, win32::KnownFolder::Documents}) {
        if (const std::optional<std::u16string> folder = win32::GetFolderPath(known)) {
            mAppDataFolder = file::NormalizeDirectory(*folder);
            return LFResultEnum::Ok;
        }
    }
    LF_LOG(u"Cannot find a folder for the user's data: set HOME or XDG_DATA_HOME\n");
    return LFResultEnum::Failure;
}

void ApplicationWin32::Execute() {
    if (Succeeded(StartUp())) {
        Run();
    }
}

LFResultEnum ApplicationWin32::StartUp() {
    const LFResultEnum result = InitApplication();
    if (Failed(result)) {
        mExitCode = EXIT_FAILURE;
    }
    return result;
}

void ApplicationWin32::FinishWithFailure() {
    mExitCode = EXIT_FAILURE;
    Finish();
}

LFResultEnum ApplicationWin32::InitLogFile(std::u16string_view folder) {
    // No separator is added, so the folder must end in one: "logs/" gives "logs/log.html", but
    // "logs" would give "logslog.html".
    mLogFolder = folder;
    const std::u16string path = mLogFolder + u"log.html";
    // Logged before the file is attached, so this line goes only to the outputs that were there
    // already.
    LF_LOG(u"%s(0): Html log file\n") % path;
    base::MainLog::Instance().AddHtmlOutput(std::make_unique<base::LogUtf8File>(path));
    return LFResultEnum::Ok;
}

LFResultEnum ApplicationWin32::OnUpdate(float /*frameTime*/) {
    if (const std::optional<win32::Message> message = win32::PeekMessage()) {
        win32::DispatchMessage(*message);
    }
    return LFResultEnum::Ok;
}

} // namespace app
