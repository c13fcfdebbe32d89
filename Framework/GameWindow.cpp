#include "Framework/GameWindow.h"

#include "Framework/GameApplication.h"

namespace framework {

GameWindow::GameWindow(GameApplication& application, input::InputWin32& input)
    : Window(input, {.keepParentAlive = true}), mApplication(application) {}

LFResultEnum GameWindow::OnUpdate(float frameTime) {
    LF_TRY(Window::OnUpdate(frameTime));
    if (IsDestroyed()) {
        return LFResultEnum::Ok;
    }
    return TakeSwitchRequest() ? mApplication.SwitchScreenMode() : mApplication.Update(frameTime);
}

void GameWindow::OnActivate() {
    mApplication.OnActivate();
}

void GameWindow::OnDeactivate() {
    mApplication.OnDeactivate();
}

} // namespace framework
