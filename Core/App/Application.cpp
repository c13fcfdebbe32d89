/*
 * Creates the application through a registered factory and decides in each update whether its
 * threads still need the loop. Ended threads are dropped first, so the check for an empty list
 * sees only those still active.
 */
#include "Core/App/Application.h"

namespace app {
namespace {

ApplicationFactory gFactory = nullptr;

} // namespace

// Takes effect only for an instance that is made afterwards.
void Application::SetFactory(ApplicationFactory factory) {
    gFactory = factory;
}

Application* Application::CreateInstance() {
    // The singleton registry owns it from its construction on.
    return (gFactory != nullptr ? gFactory() : std::make_unique<Application>()).release();
}

Application::Application(ApplicationFlags flags)
    : ApplicationWin32(flags.autoFinish), mQuitWhenIdle(flags.quitWhenIdle) {}

LFResultEnum Application::OnUpdate(float frameTime) {
    LF_TRY(ApplicationWin32::OnUpdate(frameTime));
    DropEndedThreads();
    if (mThreads.empty()) {
        if (mQuitWhenIdle) {
            Finish();
        }
        SetFinished();
    }
    return LFResultEnum::Ok;
}

void Application::OnFinish() {
    for (base::Task* thread : mThreads) {
        thread->Finish();
    }
}

void Application::DropEndedThreads() {
    for (auto at = mThreads.begin(); at != mThreads.end();) {
        const base::Task* thread = *at;
        if (!thread->IsInactive()) {
            ++at;
            continue;
        }
        // Erasing yields the next position, so this branch does not advance. The pointer leaves
        // the list before the task is deleted.
        at = mThreads.erase(at);
        if (thread->IsAutoDelete()) {
            delete thread;
        }
    }
}

} // namespace app
