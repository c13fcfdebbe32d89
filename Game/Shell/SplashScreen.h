#pragma once

#include "Core/Render/Image.h"
#include "Core/Widget/ListeningFrame.h"

#include <array>

class Game;

/// Shows the logos of "logo/logo.ini" one after another, up to the first that is missing; then it removes itself and
/// tells the game. The mouse does not reach it.
class SplashScreen final : public widget::ListeningFrame {
public:
    explicit SplashScreen(Game& game);

private:
    LFResultEnum Update(float seconds) override;
    LFResultEnum PreDraw(render::Graphics& graphics, layer::Layer& layer) override;

    void LoadList(std::string_view list);
    const render::Image* GetCurrentLogo() const { return mIndex < mLogos.size() ? mLogos[mIndex].get() : nullptr; }

    Game& mGame;
    std::array<std::unique_ptr<render::Image>, 5> mLogos;
    std::size_t mIndex = 0;
    float mSeconds = 0.0f;
};
