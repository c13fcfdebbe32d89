/*
 * Runs the application singleton from command line to exit code, skipping Execute when the
 * platform set-up fails.
 */
#include "Core/App/WinMain.h"

#include "Platform/Win32/Process.h"

namespace app {

int WinMain(int argc, const char* const* argv, ApplicationFactory createApplication) {
    std::vector<std::u16string> arguments = platform::win32::CommandLineToArgv(argc, argv);
    if (!arguments.empty()) {
        arguments.erase(arguments.begin());
    }

    // The factory has to be known before Instance first needs it.
    Application::SetFactory(createApplication);
    Application& application = Application::Instance();
    application.SetArguments(std::move(arguments));
    if (Succeeded(application.InitPlatform())) {
        application.Execute();
    }

    // Read before the registry, and the application with it, is destroyed.
    const int exitCode = application.GetExitCode();
    base::SingletoneBase::DestroyRegistry();
    return exitCode;
}

} // namespace app
