#pragma once

#include "Core/App/Window.h"

namespace framework {

class GameApplication;

/// The application's window: each update runs one frame, or the screen-mode switch that Alt+Enter asked for.
class GameWindow final : public app::Window {
public:
    GameWindow(GameApplication& application, input::InputWin32& input);

private:
    LFResultEnum OnUpdate(float frameTime) override;
    void OnActivate() override;
    void OnDeactivate() override;

    GameApplication& mApplication;
};

} // namespace framework
