#pragma once

#include "Core/App/Thread.h"

#include <string>
#include <vector>

namespace app {

/// The folder of the executable, with its last separator.
LFResultEnum GetModuleDirectory(std::u16string& folder);

/// The platform's share of the application: its folders, its command line and its messages.
class ApplicationWin32 : public Thread {
public:
    /// Finds the folders, and attaches the debugger's output to the log.
    LFResultEnum Init();
    /// Starts up and, unless that fails, runs the update loop on the calling thread to its end.
    void Execute();
    /// The first half of Execute. A failure sets the exit code.
    LFResultEnum StartUp();
    /// Ends the update loop with the exit code of a failure.
    void FinishWithFailure();
    /// Starts "log.html" in the folder afresh and attaches it to the log.
    LFResultEnum InitLogFile(std::u16string_view folder);

    /// Without the program's own path.
    void SetArguments(std::vector<std::u16string> arguments) { mArguments = std::move(arguments); }
    const std::vector<std::u16string>& GetArguments() const { return mArguments; }

    /// Folders end in '/'.
    const std::u16string& GetAppDataFolder() const { return mAppDataFolder; }
    const std::u16string& GetExecutableFolder() const { return mExecutableFolder; }
    const std::u16string& GetLogFolder() const { return mLogFolder; }

    /// Multiplies the rectangles of every layered image.
    float GetImageScale() const { return mImageScale; }
    /// Multiplies the lengths of every bitmap font.
    float GetFontScale() const { return mFontScale; }
    int GetExitCode() const { return mExitCode; }

protected:
    explicit ApplicationWin32(bool autoFinish);

    /// The application's whole start-up.
    virtual LFResultEnum InitApplication() = 0;
    /// A hook for what only this platform needs during start-up.
    virtual LFResultEnum OnInit() { return LFResultEnum::Ok; }
    /// Handles at most one message.
    LFResultEnum OnUpdate(float frameTime) override;

private:
    LFResultEnum FindFolders();

    std::vector<std::u16string> mArguments;
    std::u16string mAppDataFolder;
    std::u16string mExecutableFolder;
    std::u16string mLogFolder;
    float mImageScale = 1.0f;
    float mFontScale = 1.0f;
    int mExitCode = 0;
};

} // namespace app
