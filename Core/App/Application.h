#pragma once

// The root of the task tree, and the first singleton to be made and destroyed. Its update loop runs for as long as it
// has a child task or a thread; Finish ends them all. A program derives one class from it and names that class's
// factory to WinMain.

#include "Core/App/Win32/ApplicationWin32.h"
#include "Core/Base/Singletone.h"

#include <memory>
#include <vector>

namespace app {

class Application;
using ApplicationFactory = std::unique_ptr<Application> (*)();

struct ApplicationFlags {
    bool autoFinish = true;    ///< Finishes once no child keeps it alive.
    bool quitWhenIdle = false; ///< Finishes the whole tree once no thread is left.
};

class Application : public base::Singletone<Application>, public ApplicationWin32 {
public:
    /// Decides what Instance makes when there is no application yet. Without a factory it makes a bare one.
    static void SetFactory(ApplicationFactory factory);
    static Application* CreateInstance();

    explicit Application(ApplicationFlags flags = {});

    LFResultEnum InitPlatform() { return ApplicationWin32::Init(); }
    /// The start-up. Whoever fails it logs why.
    virtual LFResultEnum Init() { return OnInit(); }

    /// Keeps the loop running until the task is over, and then deletes it if it is autoDelete.
    void AddThread(base::Task& thread) { mThreads.push_back(&thread); }

protected:
    LFResultEnum OnUpdate(float frameTime) override;
    void OnFinish() override;

private:
    LFResultEnum InitApplication() final { return Init(); }
    void DropEndedThreads();

    std::vector<base::Task*> mThreads;
    bool mQuitWhenIdle;
};

} // namespace app
